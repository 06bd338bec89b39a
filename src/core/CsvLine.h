#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line of a spreadsheet's text export: fields split at `separator`
// (comma, semicolon or tab). A field in double quotes may hold the
// separator, and "" inside it stands for one quote. Fields are trimmed of
// blanks outside the quotes.
//
// The fields go to `fields`, whose strings are reused, so that a reader
// of many lines keeps one vector and allocates next to nothing. False, and
// no fields, when a quote is left open or text follows a closing quote:
// guessing there would move every later field.
bool SplitCsvLine(std::string_view line, char separator, std::vector<std::string>& fields);

// The separator a header line uses: a tab when it holds one, else a
// semicolon when it holds one, else a comma.
char CsvSeparatorOf(std::string_view header);
