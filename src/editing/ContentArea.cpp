#include "editing/ContentArea.h"

#include "document/AlbumState.h"

double ContentRight() {
    return Album.ContentLeft + Album.ContentWidth;
}
double ContentBottom() {
    return Album.ContentTop + Album.ContentHeight;
}
