#pragma once

#include <string>
#include <string_view>

// The bytes of page files as this program last wrote or read them, so that
// an album save takes the pages just written from memory instead of reading
// every page file back. An entry holds only while its file is still the
// version it was remembered at (size, change time, inode): a file that
// anything else replaced or rewrote is read again. The cache keeps at most
// a few dozen megabytes and starts afresh when it would hold more.

// Remembers `bytes` as what this program has just written to `path`.
void RememberPageFile(const std::string& path, std::string_view bytes);

// What `path` holds: the remembered bytes while the file is unchanged since,
// else the file read (and remembered); nothing when it cannot be read. The
// pointer holds until the cache next changes.
const std::string* PageFileContent(const std::string& path);

void ForgetPageFile(const std::string& path);
void ForgetAllPageFiles();
