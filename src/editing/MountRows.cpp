/*
 * Splits a sequence of mount widths into rows and positions the mounts of each row.
 * BalancedRowCounts first uses FirstFit to find the fewest rows possible. It then tries an even
 * split, and if that does not fit it binary-searches a per-row cap for FirstFit. PlaceRow takes
 * the MountBox values that BoxOf derives, centres the row across the room and puts every frame
 * bottom on one baseline. Positions pass through Round2, and width comparisons allow for Slack.
 */
#include "editing/MountRows.h"

#include "core/Rounding.h"
#include "document/AlbumObject.h"

#include <algorithm>
#include <numeric>

namespace {

// Sums of hundredths carry the error of binary fractions.
constexpr double Slack = 1e-6;

// This is the sum of count widths starting at first, plus count - 1 gaps; widths 30 and 40 with a
// gap of 5 give 75. Every caller here passes a count of 1 or more.
double RowWidth(const std::vector<double>& widths, std::size_t first, std::size_t count,
                double gap) {
    const double sum =
        std::accumulate(widths.begin() + static_cast<std::ptrdiff_t>(first),
                        widths.begin() + static_cast<std::ptrdiff_t>(first + count), 0.0);
    return sum + gap * static_cast<double>(count - 1);
}

// Fills rows in order, each with as many mounts as fit and at most `cap`.
std::vector<std::size_t> FirstFit(const std::vector<double>& widths, double gap, double room,
                                  std::size_t cap) {
    std::vector<std::size_t> counts;
    std::size_t first = 0;
    while (first < widths.size()) {
        // A row always takes at least one mount, so the outer loop always advances.
        std::size_t count = 1;
        while (first + count < widths.size() && count < cap &&
               RowWidth(widths, first, count + 1, gap) <= room + Slack)
            ++count;
        counts.push_back(count);
        first += count;
    }
    return counts;
}

// Checks a given split: false as soon as any row is wider than the room.
bool AllFit(const std::vector<double>& widths, const std::vector<std::size_t>& counts, double gap,
            double room) {
    std::size_t first = 0;
    for (const std::size_t count : counts) {
        if (RowWidth(widths, first, count, gap) > room + Slack) return false;
        first += count;
    }
    return true;
}

} // namespace

MountBox BoxOf(const TAlbumObject& mount) {
    const double frameBottom = mount.FrameTop + mount.FrameHeight;
    // Above runs from the outer top to the frame's bottom edge, and Below runs from that edge to
    // the outer bottom.
    return {mount.OuterWidth, Round2(frameBottom - mount.OuterTop),
            Round2(mount.OuterTop + mount.OuterHeight - frameBottom)};
}

std::vector<std::size_t> BalancedRowCounts(const std::vector<double>& widths, double gap,
                                           double room) {
    if (widths.empty()) return {};
    // If any single mount is too wide, no split can fit.
    if (std::any_of(widths.begin(), widths.end(), [&](double w) { return w > room + Slack; }))
        return {};
    // Filling each row as far as it goes needs the fewest rows.
    const std::size_t n = widths.size();
    // A cap of n is the same as no cap, so this is the plain first fit.
    const std::size_t rows = FirstFit(widths, gap, room, n).size();
    // Counts as even as can be, the longer rows first.
    std::vector<std::size_t> even(rows, n / rows);
    // Seven mounts in two rows give 7 / 2 = 3 per row, and the remainder of 1 goes to the first
    // row, so the counts are {4, 3}.
    for (std::size_t i = 0; i < n % rows; ++i)
        ++even[i];
    if (AllFit(widths, even, gap, room)) return even;
    // Mixed widths: the smallest longest row that still needs no more rows.
    std::size_t low = even.front(), high = n;
    while (low < high) {
        const std::size_t cap = (low + high) / 2;
        if (FirstFit(widths, gap, room, cap).size() <= rows)
            high = cap;
        else
            low = cap + 1;
    }
    // When the loop ends, low equals high, which is the smallest cap that keeps the row count.
    return FirstFit(widths, gap, room, low);
}

std::vector<std::size_t> FirstFitRowCounts(const std::vector<double>& widths, double gap,
                                           double room) {
    return FirstFit(widths, gap, room, widths.size());
}

double RowHeight(const std::vector<MountBox>& row) {
    // The height combines the tallest part above the baseline with the deepest part below it,
    // which may come from different mounts: (40 above, 5 below) and (30 above, 12 below) give 52.
    double above = 0, below = 0;
    for (const MountBox& box : row) {
        above = std::max(above, box.Above);
        below = std::max(below, box.Below);
    }
    return Round2(above + below);
}

RowPlace PlaceRow(const std::vector<MountBox>& row, double gap, double left, double room,
                  double top) {
    RowPlace place;
    place.Lefts.reserve(row.size());
    place.Tops.reserve(row.size());
    // The total width is the mounts' widths plus one gap fewer than there are mounts; row is
    // expected to be non-empty.
    double width = gap * static_cast<double>(row.size() - 1), above = 0;
    for (const MountBox& box : row) {
        width += box.Width;
        above = std::max(above, box.Above);
    }
    const double baseline = Round2(top + above);
    // This centres the row: a room of 180, a width of 150 and a left of 15 give a first x of 30.
    double x = Round2(left + (room - width) / 2);
    for (const MountBox& box : row) {
        place.Lefts.push_back(x);
        // Each top is set so that the mount's frame bottom lands on the shared baseline.
        place.Tops.push_back(Round2(baseline - box.Above));
        x = Round2(x + box.Width + gap);
    }
    place.Height = RowHeight(row);
    return place;
}
