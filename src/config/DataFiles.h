#pragma once

#include "core/Records.h"

#include <string>

// Start-up's reading of BORDERS.INI and sizes.txt from the work directory.
// When either fails the user is told that the files are corrupt and the
// application is asked to end; the result is then false.
bool ReadDataFiles(const std::string& workDir, str_ini& settings);
