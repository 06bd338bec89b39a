/*
 * Turns typed page bounds into a range and moves the page in memory through the page store for
 * album-wide walks.
 */
#include "document/PageWalk.h"

#include "core/Parsing.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"

#include <algorithm>

PageRange ReadPageRange(std::string_view fromText, std::string_view toText) {
    const int last = std::max(Album.PageCount, 1);
    // A page outside the album is never loaded: both ends stay inside it.
    const int from = std::clamp(ParseInt(fromText, false, 1), 1, last);
    const int to = std::clamp(ParseInt(toText, false, last), 1, last);
    // With six pages, From "9" and To "4" clamp to 6 and 4, giving 4..4.
    return {std::min(from, to), to};
}

PageRange AllPages() {
    return {1, std::max(Album.PageCount, 1)};
}

PageWalk::PageWalk() : startPage(Album.CurrentPage), started(SavePage()) {}

bool PageWalk::Visit(int index) {
    if (Album.FatalError || !started) return false;
    // This is set first because LoadPage reads the files of this page.
    Album.CurrentPage = index;
    return LoadPage();
}

bool PageWalk::Restore() {
    return Visit(startPage);
}
