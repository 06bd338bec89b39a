#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The manual and the two references belong to the program, not to the
// user: every start brings the work directory's copies up to date, so the
// Help menu finds them however the program was started.

// The shipped files: under share/mountrix beside the installed program
// (`programDir` is the folder of the executable), else in the build tree.
std::vector<std::filesystem::path> ShippedHelpFiles(const std::filesystem::path& programDir);

// Copies each shipped file that exists into `workDir` when the copy there
// is missing or differs. A file that cannot be copied is left out: the
// Help command then says that it is not available.
void RefreshHelpFiles(const std::vector<std::filesystem::path>& shipped,
                      const std::string& workDir);
