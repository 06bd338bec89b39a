#include "document/ImagePackage.h"

#include "core/Text.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumFile.h"
#include "document/AlbumHooks.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "document/PageWalk.h"
#include "document/PicturePackage.h"
#include "document/ReplacingFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

bool CancelRequested = false;

namespace {

constexpr std::string_view Signature = "MXIF";
// Offsets and lengths are stored as 32-bit numbers.
constexpr std::uint64_t LargestPackage = std::numeric_limits<std::int32_t>::max();

std::string Number(std::uint64_t n) { return std::to_string(n); }

// Where one object's copy went.
struct PackedCopy {
    int Page;
    size_t Ref;
    int Offset;
    int Length;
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

    // Handles pending events, then loads page `index`; false when the user
    // cancelled or the page store failed.
    bool Next(int index, const std::string& status, bool cancellable) {
        feedback.ProcessMessages();
        if (cancellable && CancelRequested) return false;
        if (!walk.Visit(index)) return false;
        feedback.ShowStatus(status);
        return true;
    }

    // The same for a pass that only reads: page `index` as stored, the
    // page in memory left alone; nothing when cancelled or failed.
    const ObjectList* Read(int index, const std::string& status) {
        feedback.ProcessMessages();
        if (CancelRequested || !ReadStoredPage(index, desc, objects)) return nullptr;
        feedback.ShowStatus(status);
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

std::optional<std::uint64_t> PictureSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!in || ec) return std::nullopt;
    return size;
}

void CannotOpen(const std::string& path) {
    InfoMessage("Unable to open the image file " + path + " - Operation cancelled.");
}

// Every picture file must be there and readable. Returns the number of
// pictures and their bytes, or nothing after a message or on Esc.
std::optional<std::pair<std::uint64_t, std::uint64_t>> CheckPictures(PackageWalk& walk) {
    std::uint64_t count = 0, total = 0;
    for (int i = 0; i < Album.PageCount; ++i) {
        const ObjectList* objects = walk.Read(i, PageStatus("Checking page ", i, " - Press Esc to cancel..."));
        if (!objects) return std::nullopt;
        for (const auto& o : *objects) {
            if (o->ImagePath.empty()) continue;
            if (!FileExists(o->ImagePath)) {
                InfoMessage(PageStatus("There is a broken link on page ", i,
                                       " - Operation cancelled."));
                return std::nullopt;
            }
            const auto size = PictureSize(o->ImagePath);
            if (!size) {
                CannotOpen(o->ImagePath);
                return std::nullopt;
            }
            ++count;
            total += *size;
        }
    }
    return std::pair{count, total};
}

// Copies every picture into `package`; the copies made so far, or nothing
// after a message or on Esc.
std::optional<std::vector<PackedCopy>> CopyPictures(PackageWalk& walk, ReplacingFile& package) {
    std::vector<PackedCopy> copies;
    std::uint64_t size = Signature.size();
    if (!package.Write(Signature)) return std::nullopt;
    for (int i = 0; i < Album.PageCount; ++i) {
        const ObjectList* objects = walk.Read(i, PageStatus("Building from page ", i, " - Press Esc to cancel..."));
        if (!objects) return std::nullopt;
        for (size_t j = 0; j < objects->size(); ++j) {
            const std::string& path = (*objects)[j]->ImagePath;
            if (path.empty()) continue;
            // Read again here: the file may have changed since the check.
            std::optional<std::string> bytes = FileExists(path) ? ReadFileBytes(path) : std::nullopt;
            if (!bytes) {
                CannotOpen(path);
                return std::nullopt;
            }
            if (size + bytes->size() > LargestPackage) {
                InfoMessage("The images of this album do not fit into one package file of 2 GB - "
                            "Operation cancelled.");
                return std::nullopt;
            }
            copies.push_back({i, j, static_cast<int>(size), static_cast<int>(bytes->size())});
            size += bytes->size();
            ScramblePictureHead(*bytes);
            if (!package.Write(*bytes)) return std::nullopt;
        }
    }
    return copies;
}

// Gives the objects the places of their copies, page by page.
bool ReferCopies(PackageWalk& walk, const std::vector<PackedCopy>& copies) {
    for (size_t c = 0; c < copies.size();) {
        const int page = copies[c].Page;
        if (!walk.Next(page, PageStatus("Building from page ", page, "..."), false)) return false;
        for (; c < copies.size() && copies[c].Page == page; ++c) {
            if (copies[c].Ref >= Album.PageObjects.size()) continue;
            TAlbumObject& o = *Album.PageObjects[copies[c].Ref];
            o.PackageOffset = copies[c].Offset;
            o.PackageLength = copies[c].Length;
        }
        if (!SavePage()) return false;
    }
    return true;
}

// The walks of CreateImagePackage; true when the package was made and
// the objects refer to it.
bool BuildPackage(PageWalkFeedback& feedback) {
    PackageWalk walk(feedback);
    const auto totals = CheckPictures(walk);
    if (!totals) return false;
    const auto [count, total] = *totals;
    if (count == 0) {
        InfoMessage("There are no images in your album.");
        return false;
    }
    if (!ConfirmYesNo("Total images : " + Number(count) + " - Total bytes : " + Number(total) +
                      " - Create package file now?"))
        return false;

    const std::string path = Album.PackagePath();
    std::optional<std::vector<PackedCopy>> copies;
    {
        ReplacingFile package(path);
        copies = CopyPictures(walk, package);
        if (!copies) return false;  // the temporary file goes; nothing refers to it
        if (!package.Commit()) {
            InfoMessage("Unable to write the image package file " + path +
                        " - Operation cancelled.");
            return false;
        }
    }
    return ReferCopies(walk, *copies);
}

} // namespace

bool CreateImagePackage(PageWalkFeedback& feedback) {
    if (Album.FatalError) return false;
    if (!EndsWith(Album.AlbumFolder, "/")) Album.AlbumFolder += '/';
    if (!FileExists(AlbumFilePath())) {
        InfoMessage("You have no .MXA file for this album.");
        return false;
    }
    CancelRequested = false;
    feedback.ShowStatus("Resolving links - Press Esc to cancel...");
    if (!BuildPackage(feedback)) return false;
    Album.AlbumModified = true;
    AlbumWindow().ShowPackageCommand(true);
    InfoMessage("Image package created.");
    return true;
}

bool DeletePackage(PageWalkFeedback& feedback) {
    if (Album.FatalError) return false;
    feedback.ShowStatus("Deleting package links - Please wait...");
    {
        PackageWalk walk(feedback);
        for (int i = 0; i < Album.PageCount; ++i) {
            if (!walk.Next(i, PageStatus("Checking page ", i, "..."), false)) return false;
            for (const auto& o : Album.PageObjects) o->PackageOffset = o->PackageLength = 0;
            if (!SavePage()) return false;
        }
    }
    Album.AlbumModified = true;
    InfoMessage("All references to the package file have been removed - You must save the "
                "album file to make the changes permanent. You are also responsible for the "
                "removal of the .mxi package file.");
    return true;
}
