#include "document/Recovery.h"

#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "document/PageList.h"
#include "document/PageStore.h"
#include "document/ReplacingFile.h"
#include "document/Session.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";

// Temporary files of the page folder and of the album's own saves.
void RemoveCutShortSaves(const SessionRecord* record) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Album.PageFolder(), ec)) {
        const std::string path = entry.path().string();
        if (path.size() > TemporarySuffix.size() && path.ends_with(TemporarySuffix))
            ReplacingFile::RemoveLeftover(path.substr(0, path.size() - TemporarySuffix.size()));
    }
    if (!record || record->AlbumPath.empty()) return;
    ReplacingFile::RemoveLeftover(record->AlbumPath);
    const fs::path package = fs::path(record->AlbumPath).replace_extension(".mxi");
    ReplacingFile::RemoveLeftover(package.string());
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
    for (const std::string& name : record.PageNames) DiscardPageFiles(name);
    std::error_code ignored;
    fs::remove(SessionFileName(Album.PageFolder()), ignored);
}

std::string PagesText(size_t n) { return std::to_string(n) + (n == 1 ? " page" : " pages"); }

bool Recover(const SessionRecord& record) {
    const std::vector<std::string> pages = ReadablePages(record);
    if (pages.empty()) {
        InfoMessage("The last run of Mountrix ended with unsaved changes to the album " +
                    record.AlbumPath + ", but its pages could not be read - they have been discarded.");
        return false;
    }
    if (!ConfirmYesNo("The last run of Mountrix ended with unsaved changes to the album " +
                      record.AlbumPath + " (" + PagesText(pages.size()) +
                      "). Recover them into a new album? No discards them.")) {
        return false;
    }
    // A new album: its file is chosen when it is first saved, so the
    // recovered pages never silently replace an album file.
    Album.PageNames = pages;
    Album.PageCount = static_cast<int>(pages.size());
    const auto current = std::find(pages.begin(), pages.end(),
                                   record.CurrentPage >= 0 && static_cast<size_t>(record.CurrentPage) <
                                                                  record.PageNames.size()
                                       ? record.PageNames[static_cast<size_t>(record.CurrentPage)]
                                       : std::string());
    Album.CurrentPage = current == pages.end() ? 0 : static_cast<int>(current - pages.begin());
    Album.AlbumName = "Untitled";
    Album.AlbumExtension = ".mxa";
    Album.AlbumFolder = Album.WorkDir + "/";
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
