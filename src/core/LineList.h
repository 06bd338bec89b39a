#pragma once

#include <string>
#include <string_view>
#include <vector>

// A multi-line text stored in one string: every line as "<", the line, ">"
// and a TAB. The empty string holds no lines.

// Takes the next line off `rest`: the text before the first TAB without its
// first and last character. A last piece without TAB is taken whole, so a
// reader always ends.
std::string NextTextLine(std::string& rest);
// The same on a view, which moves past the line: nothing is copied.
std::string_view TakeTextLine(std::string_view& rest);

// Every line of a stored text, empty ones included.
std::vector<std::string> SplitLineList(const std::string& text);

// The editors' form: each line trimmed, trailing empty lines dropped.
std::string JoinLineList(const std::vector<std::string>& lines);
