#pragma once

#include <optional>
#include <string>
#include <vector>

// What a run leaves in its work area for the next start: which album the
// page files belong to, whether they hold changes that its album file
// lacks, and the order of the pages. Only the page files carry the pages
// themselves; the record is what makes them an album again after the
// program was killed or closed with changes it never saved.
struct SessionRecord {
    std::string AlbumPath;
    bool Unsaved = false;
    int CurrentPage = 0;
    std::vector<std::string> PageNames;
};

// The record of the open album, from now on kept up to date in the page
// folder. Tools and tests that never begin a session write none.
void BeginSession();
// Writes the record when it differs from the last one written; cheap
// enough to call after every change.
void RecordSession();
// The run ends normally: a record of unsaved changes stays for the next
// start, any other goes. Nothing is recorded after this.
void EndSession();

// The record in `pageFolder`, or nothing when there is none or it is not
// one of ours.
std::optional<SessionRecord> ReadSessionRecord(const std::string& pageFolder);
std::string SessionFileName(const std::string& pageFolder);
