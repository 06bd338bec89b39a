/*
 * Makes a uniquely named directory under the system temporary folder with mkdtemp, which fills in
 * the X's in place, and removes it recursively on destruction, ignoring errors; the path helpers
 * only join strings.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "mountrix-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    dir = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

std::string TempDir::file(const std::string& name) const {
    return dir + "/" + name;
}

std::string FixturePath(const std::string& name) {
    return std::string(MOUNTRIX_FIXTURES_DIR) + "/" + name;
}
std::string DataPath(const std::string& name) {
    return std::string(MOUNTRIX_DATA_DIR) + "/" + name;
}
