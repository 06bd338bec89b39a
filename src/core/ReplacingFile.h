#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Writes a file so that a failure or a crash never leaves it half written:
// the bytes go to a temporary file beside the target, which is flushed to
// the disk and then renamed over the target. Until Commit succeeds the
// target is untouched; the temporary file is removed on every failure.
// A target that is a symbolic link stays one: the file it points to is
// replaced.
//
// The temporary file is locked while it is written, so a leftover of a
// killed process can be told from the file of a save still running (see
// RemoveLeftover), and two saves of one target never write into one file.
class ReplacingFile {
public:
    // Synced: the bytes and the rename reach the disk before Commit
    // returns (album files, packages). Atomic: only the replacement is
    // all-or-nothing, which survives a crash of the program but not of the
    // machine (the page files, rewritten at every page switch, whose lasting
    // copy is the album file).
    enum class Durability { Synced, Atomic };

    explicit ReplacingFile(const std::string& target, Durability durability = Durability::Synced);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False from the first failure on, including the creation of the file.
    bool Write(std::string_view bytes);
    // Appends the rest of the open file `source`, from its offset to its
    // end, copied inside the kernel where the file systems allow it and
    // read and written otherwise. The bytes appended, or nothing when any
    // of it failed (Failed() tells whether the writing did).
    std::optional<std::uint64_t> Append(int source);
    bool Failed() const { return failed; }
    // Writes out and closes the temporary file without replacing the target
    // yet, so that several files can be made complete before any of them
    // replaces its old self. False when any of it failed.
    bool Finish();
    // Finishes when not yet done and renames; false when any of it failed
    // (the target then keeps its old content).
    bool Commit();

    // Where the bytes go until Commit: a short name beside the file the
    // target is or points to, so that a target whose own name is as long
    // as a name may be still has room for it.
    static std::string TemporaryPath(const std::string& target) { return SidePath(target, ".tmp"); }
    // A short name ending in `extension` beside the file the target is or
    // points to, always the same for one target.
    static std::string SidePath(const std::string& target, std::string_view extension);
    static bool IsTemporaryName(const std::string& fileName);
    // Removes the temporary file of `target` left by a process that ended
    // during a save; one that a running save holds stays.
    static void RemoveLeftover(const std::string& target);
    // The same for a temporary file found by its name.
    static void RemoveLeftoverTemporary(const std::string& temporary);

private:
    bool FlushBuffer();
    // One step of Append: the bytes copied, 0 at the end of `source`, or
    // -1 with errno set.
    ssize_t CopyInKernel(int source);
    ssize_t CopyThroughBuffer(int source);
    // Counts bytes that reached the temporary file.
    void Written(std::uint64_t bytes);
    void Discard();

    std::string target;
    std::string temporary;
    Durability durability;
    int fd = -1;
    bool owned = false; // the temporary file is ours, locked
    bool failed = false;
    bool finished = false;
    std::string buffer;
    std::uint64_t size = 0;        // bytes in the temporary file
    std::uint64_t writtenBack = 0; // of those, bytes sent to the disk
};

// Called before every step of a replacement that changes the disk
// (creating the temporary file, each write, the sync, the close, the
// rename), so that a test can end the process between any two of them.
// Empty in the program.
extern void (*ReplacingFileStep)();
