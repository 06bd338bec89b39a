#include "render/ShapePicture.h"

#include "core/TextFile.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "render/PictureCache.h"

namespace {

std::shared_ptr<const platform::Bitmap> Placeholder() {
    const std::optional<std::string> bytes = ReadFileBytes(Album.WorkDir + "/MISSING.BMP");
    return bytes ? DecodedPicture(*bytes) : nullptr;
}

} // namespace

std::shared_ptr<const platform::Bitmap> ShapePicture(const TAlbumObject& object) {
    if (!object.CachedImage.empty() || object.PackageOffset != 0)
        if (auto picture = DecodedPicture(object.ImageData)) return picture;
    return Placeholder();
}
