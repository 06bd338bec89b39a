#pragma once

#include <string>
#include <string_view>

// Files of albums and settings are Windows-1252 text; memory holds UTF-8.
std::string Utf8FromCp1252(std::string_view bytes);
// Characters without a Windows-1252 form become '?'.
std::string Cp1252FromUtf8(std::string_view utf8);
