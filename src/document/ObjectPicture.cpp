#include "core/TextFile.h"
#include "document/AlbumDisk.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/LargePicture.h"
#include "document/PicturePackage.h"

#include <fstream>

namespace {

// A reference is trusted only inside the package file's real size.
bool InPackage(long long offset, long long length, long long size) {
    return offset >= 4 && length > 0 && offset <= size && length <= size - offset;
}

// Reads `length` bytes at `offset` of the package.
bool ReadPackagedPicture(const std::string& packagePath, long long offset, long long length,
                         std::string& out) {
    std::ifstream in(packagePath, std::ios::binary | std::ios::ate);
    if (!in) return false;
    if (!InPackage(offset, length, in.tellg())) return false;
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

} // namespace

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
        const std::string package = PicturePackagePath();
        const std::optional<FileVersion> version = PackageVersion(package);
        const PackagedSource source{package, PackageOffset, PackageLength,
                                    version.value_or(FileVersion{})};
        if (version && source == CachedPackage) return;
        ImageData.clear();
        CachedPackage = {};
        // Without its package the placeholder shows; the place in the
        // package stays, so that the picture is back once its package is.
        if (!version) return;
        // A large picture stays in the package until it is drawn.
        if (PackageLength > LargePictureBytes
                ? !InPackage(PackageOffset, PackageLength, version->Size)
                : !ReadPackagedPicture(package, PackageOffset, PackageLength, ImageData)) {
            // Only a reference outside a package that is there is dropped.
            if (FileExists(package)) ForgetPicture();
            ImageData.clear();
            return;
        }
        CachedPackage = source;
        return;
    }
    if (CachedImage == ImagePath) return;
    ImageData.clear();
    // Only a regular file is read: a device or a folder named as a picture
    // must neither hang nor fail halfway.
    const std::optional<FileVersion> version = FileVersionOf(ImagePath);
    if (version && version->Size > LargePictureBytes) {
        CachedImage = ImagePath;
        return;
    }
    auto bytes = version ? ReadFileBytes(ImagePath) : std::nullopt;
    if (!bytes) {
        ForgetPicture();
        return;
    }
    ImageData = std::move(*bytes);
    CachedImage = ImagePath;
}
