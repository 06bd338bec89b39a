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

// The package as last looked at, and in which round of looking.
unsigned lookingRound = 1;
struct SeenPackage {
    std::string path;
    std::optional<FileVersion> version;
    unsigned round = 0;
} seenPackage;

std::optional<FileVersion> PackageVersion(const std::string& path) {
    if (seenPackage.round != lookingRound || seenPackage.path != path)
        seenPackage = {path, FileVersionOf(path), lookingRound};
    return seenPackage.version;
}

}  // namespace

void LookAtPicturesAfresh() {
    ++lookingRound;
}

void TAlbumObject::ForgetPicture() {
    ImageData.clear();
    CachedImage.clear();
    CachedPackage = {};
    PackageOffset = PackageLength = 0;
}

void TAlbumObject::SetImagePath(const std::string& path) {
    ImagePath = path;
    if (!CachedImage.empty() || !CachedPackage.Path.empty()) {
        ImageData.clear();
        CachedImage.clear();
        CachedPackage = {};
    }
}

void TAlbumObject::LoadImage(const std::string& path) {
    ImagePath = path;
    if (path.empty()) {
        if (!CachedImage.empty() || PackageOffset != 0) ForgetPicture();
        return;
    }
    if (PackageOffset != 0) {
        const std::string package = Album.PackagePath();
        const std::optional<FileVersion> version = PackageVersion(package);
        const PackagedSource source{package, PackageOffset, PackageLength, version.value_or(FileVersion{})};
        if (version && source == CachedPackage) return;
        ImageData.clear();
        CachedPackage = {};
        if (!version || !ReadPackagedPicture(package, PackageOffset, PackageLength, ImageData)) {
            ForgetPicture();
            return;
        }
        CachedPackage = source;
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
