#include "document/ImagePackage.h"

#include "core/ReplacingFile.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumDisk.h"
#include "document/AlbumFile.h"
#include "document/AlbumHooks.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "document/PageWalk.h"
#include "document/PicturePackage.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view Signature = "MXIF";
// Offsets and lengths are stored as 32-bit numbers.
constexpr std::uint64_t LargestPackage = std::numeric_limits<std::int32_t>::max();

std::string Number(std::uint64_t n) {
    return std::to_string(n);
}

// A picture of the album: the object that shows it, its file and, once
// copied, where its copy went.
struct PictureRef {
    int Page;
    size_t Ref;
    std::string Path;
    int Offset = 0;
    int Length = 0;
};

// Holds painting back, shows the busy cursor and, at the end, makes the
// remembered page current again and shows it, on every way out.
class PackageWalk {
public:
    explicit PackageWalk(PageWalkFeedback& feedback) : feedback(feedback) {
        AlbumWindow().DeselectAll();
        feedback.SuspendPainting(true);
    }
    ~PackageWalk() {
        feedback.SuspendPainting(false);
        if (walk.Restore()) AlbumWindow().ShowNewPage();
    }
    PackageWalk(const PackageWalk&) = delete;
    PackageWalk& operator=(const PackageWalk&) = delete;

    // Handles pending events and shows `status`; false when the user
    // cancelled a `cancellable` step or the files do not hold the page in
    // memory.
    bool Step(const std::string& status, bool cancellable) {
        if (!walk.Started()) return false;
        feedback.ProcessMessages();
        if (cancellable && feedback.CancelRequested()) return false;
        feedback.ShowStatus(status);
        return true;
    }

    // Steps on, then loads page `index`; false when the user cancelled or
    // the page store failed.
    bool Next(int index, const std::string& status, bool cancellable) {
        return Step(status, cancellable) && walk.Visit(index);
    }

    // Steps on, then reads page `index` as stored, the page in memory left
    // alone; nothing when cancelled or failed.
    ObjectList* Read(int index, const std::string& status, bool cancellable) {
        if (!Step(status, cancellable) || !ReadStoredPage(index, desc, objects)) return nullptr;
        return &objects;
    }

private:
    PageWalkFeedback& feedback;
    BusyCursor busy;
    PageWalk walk;
    str_pagedesc desc;
    ObjectList objects;
};

std::string PageStatus(const char* what, int index, const char* tail) {
    return what + Number(static_cast<std::uint64_t>(index) + 1) + tail;
}

void CannotOpen(const std::string& path) {
    InfoMessage("Unable to open the image file " + path + " - Operation cancelled.");
}

void CannotWrite(const std::string& path) {
    InfoMessage("Unable to write the image package file " + path + " - Operation cancelled.");
}

// Every picture file must be there and readable. Returns the pictures, in
// package order, with their bytes added to `total`, or nothing after a
// message or on Esc.
std::optional<std::vector<PictureRef>> CheckPictures(PackageWalk& walk, std::uint64_t& total) {
    std::vector<PictureRef> pictures;
    for (int i = 0; i < Album.PageCount; ++i) {
        ObjectList* objects =
            walk.Read(i, PageStatus("Checking page ", i, " - Press Esc to cancel..."), true);
        if (!objects) return std::nullopt;
        for (size_t j = 0; j < objects->size(); ++j) {
            std::string& path = (*objects)[j]->ImagePath;
            if (path.empty()) continue;
            struct stat info {};
            if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
                InfoMessage(
                    PageStatus("There is a broken link on page ", i, " - Operation cancelled."));
                return std::nullopt;
            }
            if (::access(path.c_str(), R_OK) != 0) {
                CannotOpen(path);
                return std::nullopt;
            }
            total += static_cast<std::uint64_t>(info.st_size);
            pictures.push_back({i, j, std::move(path)});
        }
    }
    return pictures;
}

// An open file, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd;
};

// The first `length` bytes of `file`, fewer when it is shorter; nothing
// when reading fails.
std::optional<std::string> ReadHead(int file, size_t length) {
    std::string head(length, '\0');
    size_t have = 0;
    while (have < length) {
        const ssize_t got = ::read(file, head.data() + have, length - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        have += static_cast<size_t>(got);
    }
    head.resize(have);
    return head;
}

void TooLarge() {
    InfoMessage("The images of this album do not fit into one package file of 2 GB - "
                "Operation cancelled.");
}

// Appends the picture at `path` to `package`, its head scrambled, the rest
// copied as it is; its length, or nothing after a message. `room` is what
// the package may still grow by.
std::optional<std::uint64_t> CopyPicture(const std::string& path, std::uint64_t room,
                                         ReplacingFile& package, const std::string& packagePath) {
    // Opened again here: the file may have changed since the check.
    OpenFile picture(path);
    struct stat info {};
    if (picture.fd < 0 || ::fstat(picture.fd, &info) != 0) {
        CannotOpen(path);
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info.st_size) > room) {
        TooLarge();
        return std::nullopt;
    }
    std::optional<std::string> head = ReadHead(picture.fd, ScrambledHeadLength);
    if (!head) {
        CannotOpen(path);
        return std::nullopt;
    }
    ScramblePictureHead(*head);
    const std::optional<std::uint64_t> rest =
        package.Write(*head) ? package.Append(picture.fd) : std::nullopt;
    if (!rest) {
        if (package.Failed())
            CannotWrite(packagePath);
        else
            CannotOpen(path);
        return std::nullopt;
    }
    // The picture may have grown since it was measured.
    const std::uint64_t length = head->size() + *rest;
    if (length > room) {
        TooLarge();
        return std::nullopt;
    }
    return length;
}

// Copies every picture into `package`, page by page, and notes where each
// went; false after a message or on Esc.
bool CopyPictures(PackageWalk& walk, std::vector<PictureRef>& pictures, ReplacingFile& package,
                  const std::string& packagePath) {
    std::uint64_t size = Signature.size();
    if (!package.Write(Signature)) {
        CannotWrite(packagePath);
        return false;
    }
    auto picture = pictures.begin();
    for (int i = 0; i < Album.PageCount; ++i) {
        if (!walk.Step(PageStatus("Building from page ", i, " - Press Esc to cancel..."), true))
            return false;
        for (; picture != pictures.end() && picture->Page == i; ++picture) {
            const auto length =
                CopyPicture(picture->Path, LargestPackage - size, package, packagePath);
            if (!length) return false;
            picture->Offset = static_cast<int>(size);
            picture->Length = static_cast<int>(*length);
            size += *length;
        }
    }
    return true;
}

// An object file with the places of the copies, for the page it belongs to.
struct ReferringPage {
    int Page;
    std::string ObjectFile;
};

// The object files of the pages with pictures, their objects given the
// places of their copies; made in memory while the package goes to the
// disk.
std::optional<std::vector<ReferringPage>> ReferCopies(PackageWalk& walk,
                                                      const std::vector<PictureRef>& pictures) {
    std::vector<ReferringPage> pages;
    for (auto picture = pictures.begin(); picture != pictures.end();) {
        const int page = picture->Page;
        ObjectList* objects =
            walk.Read(page, PageStatus("Building from page ", page, "..."), false);
        if (!objects) return std::nullopt;
        for (; picture != pictures.end() && picture->Page == page; ++picture) {
            if (picture->Ref >= objects->size()) continue;
            TAlbumObject& o = *(*objects)[picture->Ref];
            o.PackageOffset = picture->Offset;
            o.PackageLength = picture->Length;
        }
        pages.push_back({page, ObjectFileBytes(*objects)});
    }
    return pages;
}

// The walks of CreateImagePackage; true when the package was made and
// the objects refer to it.
bool BuildPackage(PageWalkFeedback& feedback) {
    PackageWalk walk(feedback);
    std::uint64_t total = 0;
    auto pictures = CheckPictures(walk, total);
    if (!pictures) return false;
    if (pictures->empty()) {
        InfoMessage("There are no images in your album.");
        return false;
    }
    if (!ConfirmYesNo("Total images : " + Number(pictures->size()) +
                      " - Total bytes : " + Number(total) + " - Create package file now?"))
        return false;

    const std::string path = PendingPackagePath(Album.PackagePath());
    std::optional<std::vector<ReferringPage>> referring;
    {
        ReplacingFile package(path);
        // On failure the temporary file goes; nothing refers to it.
        if (!CopyPictures(walk, *pictures, package, Album.PackagePath())) return false;
        referring = ReferCopies(walk, *pictures);
        if (!referring) return false;
        if (!package.Commit()) {
            CannotWrite(Album.PackagePath());
            return false;
        }
    }
    // Only the object files of pages with pictures change.
    AlbumDisk.PackageInUse = path;
    for (const auto& page : *referring)
        if (!SaveObjectFile(page.Page, page.ObjectFile)) return false;
    return true;
}

bool CopyFileInto(const std::string& source, ReplacingFile& target) {
    OpenFile file(source);
    return file.fd >= 0 && target.Append(file.fd) && target.Finish();
}

} // namespace

bool CreateImagePackage(PageWalkFeedback& feedback) {
    if (Album.FatalError) return false;
    if (!EndsWith(Album.AlbumFolder, "/")) Album.AlbumFolder += '/';
    if (!FileExists(AlbumFilePath())) {
        InfoMessage("You have no .MXA file for this album.");
        return false;
    }
    feedback.ShowStatus("Resolving links - Press Esc to cancel...");
    if (!BuildPackage(feedback)) return false;
    Album.AlbumModified = true;
    AlbumWindow().ShowPackageCommand(true);
    InfoMessage("Image package created.");
    return true;
}

std::string PendingPackagePath(const std::string& packagePath) {
    return ReplacingFile::SidePath(packagePath, ".mxi");
}

PackageForSave::PackageForSave() {
    const std::string& source = AlbumDisk.PackageInUse;
    if (source.empty() || source == Album.PackagePath() ||
        source == PendingPackagePath(Album.PackagePath()) || !FileExists(source))
        return;
    copy.emplace(Album.PackagePath());
    ready = CopyFileInto(source, *copy);
}

bool PackageForSave::Place() {
    if (!ready) return false;
    const std::string target = Album.PackagePath();
    const std::string pending = PendingPackagePath(target);
    bool placed = true;
    if (copy) {
        placed = copy->Commit();
    } else if (AlbumDisk.PackageInUse == pending) {
        placed = std::rename(pending.c_str(), target.c_str()) == 0;
    }
    if (!placed) return false;
    if (!AlbumDisk.PackageInUse.empty() && FileExists(target)) {
        AlbumDisk.PackageInUse.clear();
        AlbumWindow().ShowPackageCommand(true);
    }
    return true;
}

void DropPendingPackage() {
    if (AlbumDisk.PackageInUse.empty()) return;
    if (AlbumDisk.PackageInUse == PendingPackagePath(Album.PackagePath()))
        ::unlink(AlbumDisk.PackageInUse.c_str());
    AlbumDisk.PackageInUse.clear();
}

bool DeletePackage(PageWalkFeedback& feedback) {
    if (Album.FatalError) return false;
    feedback.ShowStatus("Deleting package links - Please wait...");
    {
        PackageWalk walk(feedback);
        for (int i = 0; i < Album.PageCount; ++i) {
            if (!walk.Next(i, PageStatus("Checking page ", i, "..."), false)) return false;
            for (const auto& o : Album.PageObjects)
                o->PackageOffset = o->PackageLength = 0;
            if (!SavePage()) return false;
        }
    }
    Album.AlbumModified = true;
    InfoMessage("All references to the package file have been removed - You must save the "
                "album file to make the changes permanent. You are also responsible for the "
                "removal of the .mxi package file.");
    return true;
}
