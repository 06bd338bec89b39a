#pragma once

#include <string>
#include <string_view>

// Writes a file so that a failure or a crash never leaves it half written:
// the bytes go to a temporary file beside the target, which is flushed to
// the disk and then renamed over the target. Until Commit succeeds the
// target is untouched; the temporary file is removed on every failure.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False from the first failure on, including the creation of the file.
    bool Write(std::string_view bytes);
    // Flushes, syncs, closes and renames; false when any of it failed (the
    // target then keeps its old content).
    bool Commit();

    // Where the bytes go until Commit.
    static std::string TemporaryPath(const std::string& target) { return target + ".tmp"; }

private:
    bool FlushBuffer();
    void Discard();

    std::string target;
    std::string temporary;
    int fd = -1;
    bool failed = false;
    std::string buffer;
};
