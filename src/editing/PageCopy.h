#pragma once

#include "core/Records.h"
#include "document/AlbumState.h"

// A whole page held for pasting over other pages: its descriptor and copies
// of its objects. The editor session keeps it for as long as the window
// lives: it survives page and album changes; each Copy Page replaces it.
struct TPageCopy {
    bool PageCopyHeld = false;
    str_pagedesc PageDesc;
    ObjectList Objects;
};

// Copy Page: the current page's descriptor and copies of its objects into
// `copy`.
void mmPageCopyClick(TPageCopy& copy);
// Paste Page: the current page becomes a copy of the held one (descriptor
// and new copies of the objects). The held copy stays for further pastes.
void mmPagePasteClick(const TPageCopy& copy);
// Page Title Paste: the six title slots of the held page over the current
// page's.
void mmPPasteClick(const TPageCopy& copy);
