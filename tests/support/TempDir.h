#pragma once

#include <string>

// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return dir; }
    // path() + "/" + name
    std::string file(const std::string& name) const;

private:
    std::string dir;
};

// Paths of the files kept for tests and of the shipped data files.
std::string FixturePath(const std::string& name);
std::string DataPath(const std::string& name);
