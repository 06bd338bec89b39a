#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file byte access and the line-oriented text files of the program
// (Windows-1252 on disk, or UTF-8 for a line beyond it; CR LF line ends;
// UTF-8 in memory).

std::optional<std::string> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, std::string_view bytes);

// Splits at LF and drops a CR before it, so files with LF-only ends read
// too; a last line without a line end counts when it is not empty.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// Reads a text file into UTF-8 lines, each line as TextFromFile takes it.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// The lines as FileText writes them, each ended by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

bool FileExists(const std::string& path);

// What tells one content of a regular file from another without reading
// it: its size, its last change and the file it is. A file rewritten or
// replaced under the same name gets another version.
struct FileVersion {
    long long Size = 0;
    long long ChangedNs = 0;
    unsigned long long Inode = 0;
    bool operator==(const FileVersion&) const = default;
};
// Nothing when `path` is not a regular file.
std::optional<FileVersion> FileVersionOf(const std::string& path);
