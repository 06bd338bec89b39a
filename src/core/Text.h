#pragma once

#include <string>
#include <string_view>

// Strips leading and trailing blanks and control characters, as the
// original platform's Trim does.
std::string Trim(std::string_view s);
// The same as a view into `s`.
std::string_view TrimView(std::string_view s);

std::string UpperAscii(std::string_view s);
std::string LowerAscii(std::string_view s);
// Lower case of UTF-8 text for every letter Windows-1252 has (ASCII, the
// accented Latin letters, Š, Œ, Ž, Ÿ). Every byte position of the result
// belongs to the same character as in `s`, so a place found in the lower
// case is the same place in the original.
std::string LowerText(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
