/*
 * Finds the help documents that ship with the program and mirrors them into the work directory.
 * ShippedHelpFiles chooses the installed share folder when its keyboard reference is present
 * there, and otherwise the paths fixed into the build. RefreshHelpFiles then copies each existing
 * file whose work-directory copy is missing or differs byte for byte. The second call takes the
 * first call's result.
 */
#include "app/HelpFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

constexpr const char* HelpFileNames[] = {"mountrix.pdf", "keyref.txt", "mouseref.txt"};

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // A copy that is missing makes its size query fail, so it counts as different and is copied;
    // files with equal sizes go on to the byte-by-byte comparison.
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(second));
}

} // namespace

std::vector<fs::path> ShippedHelpFiles(const fs::path& programDir) {
    const fs::path installed = programDir / ".." / "share" / "mountrix";
    std::vector<fs::path> files;
    std::error_code ec;
    // Only keyref.txt is tested as the sign of an installed layout; the other two paths are listed
    // unchecked, and RefreshHelpFiles skips any that is not a regular file.
    if (fs::exists(installed / "keyref.txt", ec)) {
        for (const char* name : HelpFileNames)
            files.push_back(installed / name);
        return files;
    }
    files.push_back(MOUNTRIX_BUILT_MANUAL);
    files.push_back(fs::path(MOUNTRIX_SOURCE_DATA_DIR) / "keyref.txt");
    files.push_back(fs::path(MOUNTRIX_SOURCE_DATA_DIR) / "mouseref.txt");
    return files;
}

void RefreshHelpFiles(const std::vector<fs::path>& shipped, const std::string& workDir) {
    for (const fs::path& file : shipped) {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        // Only the file name is kept: ".../share/mountrix/keyref.txt" becomes workDir/keyref.txt,
        // which is where the Help commands look.
        const fs::path copy = fs::path(workDir) / file.filename();
        if (SameBytes(file, copy)) continue;
        // A failed copy is ignored here; the Help command reports the document as unavailable when
        // it is later used.
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
    }
}
