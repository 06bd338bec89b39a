#pragma once

#include <string>
#include <string_view>

// Strips leading and trailing blanks and control characters, as the
// original platform's Trim does.
std::string Trim(std::string_view s);

std::string UpperAscii(std::string_view s);
std::string LowerAscii(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
