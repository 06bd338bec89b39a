#include "render/ShapePicture.h"

#include "core/TextFile.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"

namespace {

std::optional<platform::Bitmap> Placeholder() {
    const std::optional<std::string> bytes = ReadFileBytes(Album.WorkDir + "/MISSING.BMP");
    return bytes ? platform::DecodeBitmap(*bytes) : std::nullopt;
}

} // namespace

std::optional<platform::Bitmap> ShapePicture(const TAlbumObject& object) {
    if (!object.CachedImage.empty() || object.PackageOffset != 0)
        if (auto picture = platform::DecodeBitmap(object.ImageData)) return picture;
    return Placeholder();
}
