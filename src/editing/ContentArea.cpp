/*
 * The far edges are the rounded sums of origin and size, and a point is tested against all four
 * edges after rounding to hundredths.
 */
#include "editing/ContentArea.h"

#include "core/Rounding.h"
#include "document/AlbumState.h"

double ContentRight() {
    return Round2(Album.ContentLeft + Album.ContentWidth);
}
double ContentBottom() {
    return Round2(Album.ContentTop + Album.ContentHeight);
}

bool InContentArea(double x, double y) {
    x = Round2(x);
    y = Round2(y);
    return x >= Round2(Album.ContentLeft) && y >= Round2(Album.ContentTop) && x <= ContentRight() &&
           y <= ContentBottom();
}
