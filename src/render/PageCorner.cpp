#include "render/PageCorner.h"

#include "core/BorderWidth.h"

namespace {

// The two-digit number at `at`, 0 when it is not one.
int Number(std::string_view code, size_t at) {
    return at >= 1 ? BandUnitsAt(code, at - 1) : 0;
}

int NumbersOf(char command) {
    switch (command) {
    case 'H':
    case 'V':
        return 3;
    case 'X':
    case 'Y':
        return 4;
    default:
        return 0;
    }
}

} // namespace

std::vector<platform::Rect> CornerBlocks(std::string_view code, int m, int piece, int W, int H) {
    std::vector<platform::Rect> blocks;
    // Reading stops where the next command would start at or after the last
    // character, or at a letter that is no command.
    for (size_t at = 0; at + 1 < code.size();) {
        const char command = code[at];
        const int count = NumbersOf(command);
        if (count == 0) break;
        int n[4] = {};
        for (int i = 0; i < count; ++i)
            n[i] = Number(code, at + 1 + 2 * static_cast<size_t>(i));
        at += 1 + 2 * static_cast<size_t>(count) + 1;

        const int x = n[0] * m, y = n[1] * m;
        platform::Rect r;
        switch (command) {
        case 'H':
            r = {x, y, W, y + n[2] * m};
            break;
        case 'V':
            r = {x, y, x + n[2] * m, H};
            break;
        case 'X':
            r = {x, y, x + n[3] * m, y + n[2] * m};
            break;
        default:
            r = {x, y, x + n[2] * m, y + n[3] * m};
            break;
        }
        if (piece == 2 || piece == 3) r = {W - r.Right, r.Top, W - r.Left, r.Bottom};
        if (piece == 3 || piece == 4) r = {r.Left, H - r.Bottom, r.Right, H - r.Top};
        blocks.push_back(r);
    }
    return blocks;
}
