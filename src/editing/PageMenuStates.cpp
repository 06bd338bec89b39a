/*
 * Derives whether the page commands are enabled from the page count, the current page, the object
 * count and the held page copy.
 */
#include "editing/PageMenuStates.h"

#include "document/AlbumState.h"
#include "editing/PageCopy.h"

PageMenuStates CurrentPageMenuStates() {
    PageMenuStates s;
    s.Next = Album.CurrentPage < Album.PageCount - 1;
    s.Previous = Album.CurrentPage > 0;
    s.ChangePos = Album.PageCount > 1;
    s.PagePaste = PageCopy.PageCopyHeld;
    s.PageClear = Album.ObjectCount > 0;
    return s;
}
