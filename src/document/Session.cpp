/*
 * Keeps a small text record of the open album in the page folder. RecordSession writes it through
 * a replacing file whenever its text has changed, BeginSession and EndSession switch the recording
 * on and off, and ReadSessionRecord parses it back at the next start. The record holds a signature
 * line, the album path, Y or N for unsaved changes, the current page index and then one page name
 * per line.
 */
#include "document/Session.h"

#include "core/Parsing.h"
#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* Signature = "Mountrix session 1";

bool active = false;
std::string lastWritten;

std::string RecordText() {
    std::string path = AlbumFilePath();
    // A line break in the path would shift every later line of the record, so it becomes '?'.
    std::replace_if(
        path.begin(), path.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
    std::string text = std::string(Signature) + "\r\n" + path + "\r\n" +
                       (Album.AlbumModified ? "Y" : "N") + "\r\n" +
                       std::to_string(Album.CurrentPage) + "\r\n";
    for (const std::string& name : Album.PageNames)
        text += name + "\r\n";
    return text;
}

} // namespace

std::string SessionFileName(const std::string& pageFolder) {
    return pageFolder + "/SESSION.TXT";
}

void BeginSession() {
    active = true;
    // Cleared so the first record of a session is always written.
    lastWritten.clear();
    RecordSession();
}

void RecordSession() {
    if (!active) return;
    const std::string text = RecordText();
    if (text == lastWritten) return;
    // A record that cannot be written keeps the last one; the page files,
    // which matter more, report their own failures.
    ReplacingFile out(SessionFileName(Album.PageFolder()), ReplacingFile::Durability::Atomic);
    if (out.Write(text) && out.Commit()) lastWritten = text;
}

void EndSession() {
    if (!active) return;
    RecordSession();
    active = false;
    lastWritten.clear();
    if (!Album.AlbumModified) {
        std::error_code ignored;
        std::filesystem::remove(SessionFileName(Album.PageFolder()), ignored);
    }
}

std::optional<SessionRecord> ReadSessionRecord(const std::string& pageFolder) {
    // Paths are bytes here; the lines are taken as they are.
    const auto bytes = ReadFileBytes(SessionFileName(pageFolder));
    if (!bytes) return std::nullopt;
    const std::vector<std::string> lines = SplitTextLines(*bytes);
    if (lines.size() < 4 || lines[0] != Signature) return std::nullopt;
    SessionRecord record;
    record.AlbumPath = lines[1];
    // Anything but "Y" counts as saved, and an unreadable page index below becomes 0.
    record.Unsaved = lines[2] == "Y";
    record.CurrentPage = ParseInt(lines[3], false, 0);
    record.PageNames.assign(lines.begin() + 4, lines.end());
    return record;
}
