#pragma once

#include <cstddef>
#include <vector>

class TAlbumObject;

// Rows of mounts: how many go in each row, and where each one stands when
// the row is centred across the content area with its frames' bottom edges
// on one line, so that the captions below them line up too.

// A mount as a row sees it: its outer width, and its outer box above and
// below the bottom edge of its frame.
struct MountBox {
    double Width = 0;
    double Above = 0;
    double Below = 0;
};
MountBox BoxOf(const TAlbumObject& mount);

// The counts of the rows `widths` fill in order, `gap` apart, in `room`:
// the fewest rows the mounts need, and of those the split whose counts
// differ least (seven that need two rows go 4 + 3). Empty when one mount
// alone is wider than the room.
std::vector<std::size_t> BalancedRowCounts(const std::vector<double>& widths, double gap,
                                           double room);
// The counts of rows filled in order, each with as many mounts as fit.
std::vector<std::size_t> FirstFitRowCounts(const std::vector<double>& widths, double gap,
                                           double room);

// Where the mounts of one row go, starting at `top`: the outer left and top
// of each, and the row's height. Positions are in hundredths of a mm.
struct RowPlace {
    std::vector<double> Lefts;
    std::vector<double> Tops;
    double Height = 0;
};
RowPlace PlaceRow(const std::vector<MountBox>& row, double gap, double left, double room,
                  double top);
// The height of a row of these mounts.
double RowHeight(const std::vector<MountBox>& row);
