/*
 * Provides the geometry of the page border pieces. EdgeLine and CornerLines draw one band pixel of
 * an edge or corner. CornerBlocks parses a decorative corner code into rectangles laid out for the
 * top-left corner, then mirrors them for the other corners.
 */
#include "render/PageCorner.h"

#include "core/BorderWidth.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace {

// The two-digit number at `at`, 0 when it is not one.
int Number(std::string_view code, size_t at) {
    // BandUnitsAt is given the position just before the digits, as with a band group's letter, so
    // at - 1 is passed; at 0 there is no such position, and the result is 0.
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

// Lines with both ends drawn.
void HLine(platform::Canvas& c, int x0, int x1, int y) {
    c.MoveTo(std::min(x0, x1), y);
    // LineTo leaves its end pixel undrawn, so ending one past the larger end draws both ends.
    c.LineTo(std::max(x0, x1) + 1, y);
}
void VLine(platform::Canvas& c, int x, int y0, int y1) {
    c.MoveTo(x, std::min(y0, y1));
    c.LineTo(x, std::max(y0, y1) + 1);
}

} // namespace

void EdgeLine(platform::Canvas& c, int piece, int k, int W, int H) {
    switch (piece) {
    case 1:
        // Band pixel k counts inward from the outer side: the top edge uses row k, and the right
        // edge uses column W - k - 1.
        HLine(c, 0, W - 1, k);
        break;
    case 2:
        VLine(c, W - k - 1, 0, H - 1);
        break;
    case 3:
        HLine(c, 0, W - 1, H - k - 1);
        break;
    case 4:
        VLine(c, k, 0, H - 1);
        break;
    default:
        break;
    }
}

void CornerLines(platform::Canvas& c, int piece, int k, int W, int H) {
    const bool right = piece == 2 || piece == 3, bottom = piece == 3 || piece == 4;
    // Example: W 10 and piece 2 with k 0 give x 9, a row from 9 leftwards to 0 at y 0, and a
    // column from y 0 down to H - 1.
    const int x = right ? W - k - 1 : k, y = bottom ? H - k - 1 : k;
    HLine(c, x, right ? 0 : W - 1, y);
    VLine(c, x, y, bottom ? 0 : H - 1);
}

std::vector<platform::Rect> CornerBlocks(std::string_view code, int m, int piece, int W, int H) {
    return CornerBlocks(code, m, m, piece, W, H);
}

std::vector<platform::Rect> CornerBlocks(std::string_view code, int mx, int my, int piece, int W,
                                         int H) {
    std::vector<platform::Rect> blocks;
    // Reading stops where the next command would start at or after the last
    // character, or at a letter that is no command.
    for (size_t at = 0; at + 1 < code.size();) {
        const char command = code[at];
        const int count = NumbersOf(command);
        // Any letter other than H, V, X or Y ends the parse, leaving the blocks found so far.
        if (count == 0) break;
        int n[4] = {};
        for (int i = 0; i < count; ++i)
            n[i] = Number(code, at + 1 + 2 * static_cast<size_t>(i));
        // The step skips the command letter, two digits per number and one separator; "H" with
        // three numbers advances 8 characters.
        at += 1 + 2 * static_cast<size_t>(count) + 1;

        const int x = n[0] * mx, y = n[1] * my;
        platform::Rect r;
        switch (command) {
        case 'H':
            r = {x, y, W, y + n[2] * my};
            break;
        case 'V':
            r = {x, y, x + n[2] * mx, H};
            break;
        case 'X':
            r = {x, y, x + n[3] * mx, y + n[2] * my};
            break;
        // Only 'Y' reaches this branch, since NumbersOf gives 0 for every other letter outside H,
        // V and X.
        default:
            r = {x, y, x + n[2] * mx, y + n[3] * my};
            break;
        }
        // Mirrors left to right. Example: W 20 turns {2,0,5,3} into {15,0,18,3}.
        if (piece == 2 || piece == 3) r = {W - r.Right, r.Top, W - r.Left, r.Bottom};
        // Mirrors top to bottom; piece 3 passes through both mirrors.
        if (piece == 3 || piece == 4) r = {r.Left, H - r.Bottom, r.Right, H - r.Top};
        blocks.push_back(r);
    }
    return blocks;
}
