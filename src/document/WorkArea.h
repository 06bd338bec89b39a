#pragma once

#include <string>
#include <utility>

// Every run keeps its page files in a work area of the work directory's
// DATA folder. Two instances started in one work directory would overwrite
// each other's page files there, so each run locks its area (a lock file
// held for the life of the process, which the system frees even when the
// process is killed): the first takes DATA itself, every further one a
// folder of its own inside it ("DATA/2", "DATA/3", ...). A free area that
// holds unsaved pages of an earlier run is taken first, so that the next
// start finds them.

// The lock of the area a run works in, held until the claim ends.
class WorkAreaClaim {
public:
    WorkAreaClaim() = default;
    explicit WorkAreaClaim(int lock) : lock(lock) {}
    ~WorkAreaClaim();
    WorkAreaClaim(WorkAreaClaim&& other) noexcept : lock(std::exchange(other.lock, -1)) {}
    WorkAreaClaim& operator=(WorkAreaClaim&& other) noexcept;
    explicit operator bool() const { return lock >= 0; }

private:
    int lock = -1;
};

// Claims a free area in `workDir` and sets Album.WorkArea. An empty claim
// when none could be had (the DATA folder cannot be written).
WorkAreaClaim ClaimWorkArea(const std::string& workDir);
