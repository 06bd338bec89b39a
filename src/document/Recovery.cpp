#include "document/Recovery.h"

#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumDisk.h"
#include "document/AlbumState.h"
#include "document/ImagePackage.h"
#include "document/PageList.h"
#include "document/PageStore.h"
#include "document/Session.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// Temporary files of the page folder and of the album's own saves.
void RemoveCutShortSaves(const SessionRecord* record) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Album.PageFolder(), ec)) {
        if (ReplacingFile::IsTemporaryName(entry.path().filename().string()))
            ReplacingFile::RemoveLeftoverTemporary(entry.path().string());
    }
    if (!record || record->AlbumPath.empty()) return;
    ReplacingFile::RemoveLeftover(record->AlbumPath);
    const fs::path package = fs::path(record->AlbumPath).replace_extension(".mxi");
    ReplacingFile::RemoveLeftover(package.string());
    ReplacingFile::RemoveLeftover(PendingPackagePath(package.string()));
}

// The recorded pages whose two files are still there and read.
std::vector<std::string> ReadablePages(const SessionRecord& record) {
    std::vector<std::string> pages;
    for (const std::string& name : record.PageNames)
        if (IsPageName(name) && std::find(pages.begin(), pages.end(), name) == pages.end() &&
            PageFilesReadable(name))
            pages.push_back(name);
    return pages;
}

void Discard(const SessionRecord& record) {
    for (const std::string& name : record.PageNames)
        DiscardPageFiles(name);
    std::error_code ignored;
    fs::remove(SessionFileName(Album.PageFolder()), ignored);
}

std::string PagesText(size_t n) {
    return std::to_string(n) + (n == 1 ? " page" : " pages");
}

// The album the pages came from, its path on a line of its own so that it
// is never broken apart; an album that was never saved has no file to name.
std::string ChangesText(const SessionRecord& record) {
    const std::string start = "The last run of Mountrix ended with unsaved changes to ";
    if (!FileExists(record.AlbumPath)) return start + "an album that was never saved.\n";
    return start + "the album\n" + record.AlbumPath + "\n";
}

// The pictures of recovered pages keep the package of the album they came
// from: one made for them and waiting for the album to be saved, else the
// album's own.
std::string PackageOf(const SessionRecord& record) {
    if (record.AlbumPath.empty()) return {};
    const std::string own = fs::path(record.AlbumPath).replace_extension(".mxi").string();
    const std::string pending = PendingPackagePath(own);
    return FileExists(pending) ? pending : own;
}

bool Recover(const SessionRecord& record) {
    const std::vector<std::string> pages = ReadablePages(record);
    if (pages.empty()) {
        InfoMessage(ChangesText(record) +
                    "Its pages could not be read - they have been discarded.");
        return false;
    }
    const std::set<std::string> named(record.PageNames.begin(), record.PageNames.end());
    const size_t damaged = named.size() - pages.size();
    const std::string left = damaged == 0
                                 ? ""
                                 : " (" + PagesText(damaged) + (damaged == 1 ? " is" : " are") +
                                       " damaged and left out)";
    if (!ConfirmYesNo(ChangesText(record) + "Recover its " + PagesText(pages.size()) + left +
                      " into a new album? No discards them.")) {
        return false;
    }
    // A new album: its file is chosen when it is first saved, so the
    // recovered pages never silently replace an album file.
    Album.PageNames = pages;
    Album.PageCount = static_cast<int>(pages.size());
    const auto current = std::find(
        pages.begin(), pages.end(),
        record.CurrentPage >= 0 && static_cast<size_t>(record.CurrentPage) < record.PageNames.size()
            ? record.PageNames[static_cast<size_t>(record.CurrentPage)]
            : std::string());
    Album.CurrentPage = current == pages.end() ? 0 : static_cast<int>(current - pages.begin());
    Album.AlbumName = "Untitled";
    Album.AlbumExtension = ".mxa";
    Album.AlbumFolder = Album.WorkDir + "/";
    AlbumDisk.SavedVersion.reset();
    AlbumDisk.PackageInUse = PackageOf(record);
    if (!LoadPage()) return false;
    Album.AlbumModified = true;
    return true;
}

} // namespace

bool RecoverLeftoverPages() {
    const auto record = ReadSessionRecord(Album.PageFolder());
    RemoveCutShortSaves(record ? &*record : nullptr);
    bool recovered = false;
    if (record) {
        recovered = record->Unsaved && Recover(*record);
        if (!recovered) Discard(*record);
    }
    BeginSession();
    return recovered;
}
