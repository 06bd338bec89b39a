#include "render/ShapePicture.h"

#include "core/TextFile.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/LargePicture.h"
#include "document/PicturePackage.h"
#include "platform/ScaledBitmap.h"
#include "render/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>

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

// Where a large picture's bytes are: its own file, or its range of the
// package with the scrambled head.
struct PictureFile {
    std::string Path;
    std::uint64_t Offset = 0;
    std::uint64_t Length = 0;
    bool Packaged = false;
    FileVersion Version;

    // Names the picture and its version, for the cache.
    std::string Key() const {
        return Path + '\n' + std::to_string(Offset) + '\n' + std::to_string(Version.Size) + '\n' +
               std::to_string(Version.ChangedNs) + '\n' + std::to_string(Version.Inode);
    }

    platform::PictureBytesReader Reader() const {
        return [*this](std::uint64_t at, std::uint64_t length, std::string& out) {
            if (at > Length || length > Length - at) return false;
            // The scrambled head is only ever read as a whole, from the start.
            if (Packaged && at > 0 && at < ScrambledHeadLength) return false;
            std::ifstream in(Path, std::ios::binary);
            in.seekg(static_cast<std::streamoff>(Offset + at));
            out.resize(length);
            in.read(out.data(), static_cast<std::streamsize>(length));
            if (!in || in.gcount() != static_cast<std::streamsize>(length)) return false;
            if (Packaged && at == 0) ScramblePictureHead(out);
            return true;
        };
    }
};

std::optional<PictureFile> LargePictureFile(const TAlbumObject& object) {
    if (!HoldsLargePicture(object)) return std::nullopt;
    if (!object.CachedPackage.Path.empty()) {
        const auto& p = object.CachedPackage;
        if (p.Offset <= 0 || p.Length <= 0) return std::nullopt;
        return PictureFile{p.Path, std::uint64_t(p.Offset), std::uint64_t(p.Length), true,
                           p.Version};
    }
    const std::optional<FileVersion> version = FileVersionOf(object.CachedImage);
    if (!version) return std::nullopt;
    return PictureFile{object.CachedImage, 0, std::uint64_t(version->Size), false, *version};
}

std::shared_ptr<const platform::Bitmap> LargePicture(const PictureFile& file, int width,
                                                     int height) {
    const platform::PictureBytesReader read = file.Reader();
    const auto size = platform::BitmapFileSize(read, file.Length);
    if (size) {
        // Never decoded larger than the picture is: what is drawn larger is
        // stretched while it is drawn, only where it shows.
        width = std::clamp(width, 1, size->first);
        height = std::clamp(height, 1, size->second);
        // A mount too large for the bound gets the picture at the largest
        // size that fits, stretched on the screen.
        const double pixels = double(width) * double(height);
        if (pixels > double(MaxScaledPixels) / 2) {
            const double shrink = std::sqrt(double(MaxScaledPixels) / 2 / pixels);
            width = std::max(1, int(width * shrink));
            height = std::max(1, int(height * shrink));
        }
        auto picture = ScaledPicture(file.Key(), width, height, [&] {
            return platform::DecodeBitmapScaled(read, file.Length, width, height);
        });
        if (picture) return picture;
    }
    static std::string told;
    if (told != file.Key()) {
        told = file.Key();
        PictureNotice("The picture " + file.Path +
                      " is too large or cannot be read - it is shown as missing.");
    }
    return nullptr;
}

} // namespace

std::shared_ptr<const platform::Bitmap> ShapePicture(const TAlbumObject& object, int width,
                                                     int height) {
    if (const auto file = LargePictureFile(object)) {
        if (auto picture = LargePicture(*file, width, height)) return picture;
    } else if (!object.CachedImage.empty() || object.PackageOffset != 0) {
        if (auto picture = DecodedPicture(object.ImageData)) return picture;
    }
    return Placeholder();
}

std::optional<std::pair<int, int>> ShapePictureSize(const TAlbumObject& object) {
    if (const auto file = LargePictureFile(object))
        return platform::BitmapFileSize(file->Reader(), file->Length);
    const auto bitmap = DecodedPicture(object.ImageData);
    if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0) return std::nullopt;
    return std::make_pair(bitmap->Width(), bitmap->Height());
}
