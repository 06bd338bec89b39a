#pragma once

#include "core/Records.h"

#include <string>

constexpr const char* BordersFileName = "BORDERS.INI";

// Reads the page border, object border and line styles into their lists.
// Each list keeps at most MaxStyles styles: a larger "Total" reads the first
// MaxStyles, a negative one none; unused slots hold the default style. A
// missing file is reported with its full path and gives false.
bool ReadBorderStyles(const std::string& path, str_ini& settings);
