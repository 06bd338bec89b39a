/*
 * Reads and writes the stored line-list form, taking lines off a copy until it is empty.
 */
#include "core/LineList.h"

#include "core/Text.h"

std::string_view TakeTextLine(std::string_view& rest) {
    const auto tab = rest.find('\t');
    const std::string_view piece = rest.substr(0, tab);
    rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    // The first and last characters are dropped unchecked; a piece of two characters or fewer,
    // such as "<>", gives an empty line.
    if (piece.size() <= 2) return {};
    return piece.substr(1, piece.size() - 2);
}

std::string NextTextLine(std::string& rest) {
    std::string_view unread = rest;
    std::string line(TakeTextLine(unread));
    // Removes exactly what TakeTextLine consumed, the line and its TAB.
    rest.erase(0, rest.size() - unread.size());
    return line;
}

std::vector<std::string> SplitLineList(const std::string& text) {
    std::vector<std::string> lines;
    std::string rest = text;
    while (!rest.empty())
        lines.push_back(NextTextLine(rest));
    return lines;
}

std::string JoinLineList(const std::vector<std::string>& lines) {
    std::vector<std::string> trimmed;
    for (const auto& line : lines)
        trimmed.push_back(Trim(line));
    // Trailing empties go after trimming, so " a " followed by " " stores as "<a>" and a TAB and
    // reads back as the one line "a".
    while (!trimmed.empty() && trimmed.back().empty())
        trimmed.pop_back();
    std::string text;
    for (const auto& line : trimmed)
        text += "<" + line + ">\t";
    return text;
}
