/*
 * Loads the per-shape tables of common stamp sizes from a text file: lines are trimmed, group
 * headers pick the shape column, and each entry line is split into name, width and height and
 * stored at the next row of that column. A bad entry marks the file corrupt, but reading goes on,
 * so every usable entry still lands.
 */
#include "config/CommonSizes.h"

#include "core/Parsing.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, ShapeClassCount> GroupHeaders = {"[RECTANGLES]", "[DIAMONDS]",
                                                                   "[TRIANGLES]", "[CIRCLES]"};
// One slot is held back: counts stop at MaxSizes - 1, though the entry whose row reaches that
// number is still stored.
constexpr int MaxCountedSizes = MaxSizes - 1;
constexpr double MinSize = 5;
constexpr double MaxSize = 500;

int GroupOf(const std::string& line) {
    for (int c = 0; c < ShapeClassCount; ++c)
        if (EqualsNoCase(line, GroupHeaders[c])) return c;
    return -1;
}

std::string NextField(std::string& rest) {
    std::string field;
    SplitAtComma(rest, field);
    return Trim(field);
}

// Stores a size in range; anything else (also text that is not a plain
// number, which converts to 0) makes the file corrupt.
bool StoreSize(const std::string& text, double& slot) {
    const double mm = ParseMM(text, false, 0);
    if (mm < MinSize || mm > MaxSize) return false;
    slot = mm;
    return true;
}

} // namespace

bool ReadCommonSizes(const std::string& path, str_ini& settings) {
    if (!FileExists(path)) return false;
    const auto lines = ReadTextLines(path);
    if (!lines) return false;
    // Tables are cleared first, so a failed or partial read leaves no sizes from before.
    settings.SizeCount.fill(0);
    settings.SizeName = {};
    settings.SizeWidth = {};
    settings.SizeHeight = {};

    bool corrupt = false;
    int group = -1;
    int entry = 0;
    for (const auto& raw : *lines) {
        const std::string line = Trim(raw);
        if (line.empty() || StartsWith(line, "//")) continue;
        if (const int g = GroupOf(line); g >= 0) {
            group = g;
            entry = 0;
            continue;
        }
        // Entry lines before the first header belong to no group and are skipped.
        if (group < 0) continue;

        std::string rest = line;
        const std::string name = NextField(rest);
        const std::string width = NextField(rest);
        const std::string height = NextField(rest);
        if (name.empty() || width.empty() || height.empty()) {
            corrupt = true;
            continue;
        }
        // The name is stored even when a size is then rejected.
        settings.SizeName[entry][group] = name;
        if (!StoreSize(width, settings.SizeWidth[entry][group])) corrupt = true;
        if (!StoreSize(height, settings.SizeHeight[entry][group])) corrupt = true;
        ++entry;
        if (entry > MaxCountedSizes) break;
        // A repeated group header starts its numbering again; the count
        // never goes past the slots actually filled.
        settings.SizeCount[group] = std::max(settings.SizeCount[group], entry);
    }
    return !corrupt;
}
