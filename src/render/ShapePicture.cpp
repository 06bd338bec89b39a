#include "render/ShapePicture.h"

#include "core/TextFile.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "render/PictureCache.h"

namespace {

// The picture shown for one that cannot be read, read again only when the
// file changes.
std::shared_ptr<const platform::Bitmap> Placeholder() {
    static std::string path;
    static std::optional<FileVersion> version;
    static std::shared_ptr<const platform::Bitmap> picture;
    const std::string wanted = Album.WorkDir + "/MISSING.BMP";
    const std::optional<FileVersion> now = FileVersionOf(wanted);
    if (wanted != path || now != version) {
        const std::optional<std::string> bytes = now ? ReadFileBytes(wanted) : std::nullopt;
        picture = bytes ? DecodedPicture(*bytes) : nullptr;
        path = wanted;
        version = now;
    }
    return picture;
}

} // namespace

std::shared_ptr<const platform::Bitmap> ShapePicture(const TAlbumObject& object) {
    if (!object.CachedImage.empty() || object.PackageOffset != 0)
        if (auto picture = DecodedPicture(object.ImageData)) return picture;
    return Placeholder();
}
