#include "core/TextFile.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/PicturePackage.h"

#include <fstream>

namespace {

// Reads `length` bytes at `offset` of the package, trusting the reference
// only inside the file's real size.
bool ReadPackagedPicture(const std::string& packagePath, long long offset, long long length, std::string& out) {
    std::ifstream in(packagePath, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const long long size = in.tellg();
    if (offset < 4 || length <= 0 || offset > size || length > size - offset) return false;
    out.resize(static_cast<size_t>(length));
    in.seekg(offset);
    in.read(out.data(), length);
    if (in.gcount() != length) return false;
    ScramblePictureHead(out);
    return true;
}

}  // namespace

void TAlbumObject::ForgetPicture() {
    ImageData.clear();
    CachedImage.clear();
    PackageOffset = PackageLength = 0;
}

void TAlbumObject::SetImagePath(const std::string& path) {
    ImagePath = path;
    if (!CachedImage.empty()) {
        ImageData.clear();
        CachedImage.clear();
    }
}

void TAlbumObject::LoadImage(const std::string& path) {
    ImagePath = path;
    if (path.empty()) {
        if (!CachedImage.empty() || PackageOffset != 0) ForgetPicture();
        return;
    }
    if (PackageOffset != 0) {
        ImageData.clear();
        if (!ReadPackagedPicture(Album.PackagePath(), PackageOffset, PackageLength, ImageData)) ForgetPicture();
        return;
    }
    if (CachedImage == ImagePath) return;
    ImageData.clear();
    // Only a regular file is read: a device or a folder named as a picture
    // must neither hang nor fail halfway.
    auto bytes = FileExists(ImagePath) ? ReadFileBytes(ImagePath) : std::nullopt;
    if (!bytes) {
        ForgetPicture();
        return;
    }
    ImageData = std::move(*bytes);
    CachedImage = ImagePath;
}
