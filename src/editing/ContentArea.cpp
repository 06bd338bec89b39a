#include "editing/ContentArea.h"

#include "document/AlbumState.h"

double ContentRight() {
    return Album.ContentLeft + Album.ContentWidth;
}
double ContentBottom() {
    return Album.ContentTop + Album.ContentHeight;
}

namespace {
// Sums of values in hundredths may land a hair beyond an edge they touch.
constexpr double Slack = 1e-9;
} // namespace

bool ObjectFits(double left, double top, double width, double height) {
    return left >= Album.ContentLeft - Slack && top >= Album.ContentTop - Slack &&
           left + width <= ContentRight() + Slack && top + height <= ContentBottom() + Slack;
}
