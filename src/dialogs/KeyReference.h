#pragma once

#include <optional>
#include <string>
#include <vector>

// One line of the keyboard reference file: the operation, its menu, the
// keys that reach it through the menu bar and its shortcut key.
struct KeyRefRow {
    std::string Operation;
    std::string Menu;
    std::string MenuKeys;
    std::string Shortcut;
};

// Each line is trimmed and empty lines are skipped. The first three fields
// end at the next comma each; the shortcut is the rest of the line, and a
// lone "*" in it stands for "no shortcut". Fields keep their blanks.
std::vector<KeyRefRow> ParseKeyReference(const std::vector<std::string>& lines);
// Nothing when the file cannot be read.
std::optional<std::vector<KeyRefRow>> ReadKeyReference(const std::string& path);

// The order of the list when sorted by `column`: 0 the operation; 1 the menu,
// then the operation; 2 the menu keys alone; 3 the shortcut, then the
// operation. Texts compare in capitals, by the user's locale.
bool KeyRefLess(const KeyRefRow& a, const KeyRefRow& b, int column);
void SortKeyReference(std::vector<KeyRefRow>& rows, int column);
