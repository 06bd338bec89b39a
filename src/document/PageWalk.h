#pragma once

#include <string_view>

// Album-wide commands visit pages through the page store: the page in
// memory is the visited one, the files are the only copy of every other
// page. A walk therefore writes the current page first and makes it current
// again (loaded from its files) at the end.

// Pages from..to, 1-based, in the album's bounds and From <= To.
struct PageRange {
    int From = 1;
    int To = 1;
    bool operator==(const PageRange&) const = default;
};

// The range typed into a From and a To edit: an empty or unreadable From
// means the first page, an empty or unreadable To the last; both are kept
// inside the album, and a To before the From moves the From to it.
PageRange ReadPageRange(std::string_view fromText, std::string_view toText);

// The whole album.
PageRange AllPages();

// Writes the current page and remembers it; Restore makes it current again
// and loads it from its files, so what the walk wrote to them shows. When
// the page could not be written the walk goes nowhere: it stays in memory.
class PageWalk {
public:
    PageWalk();
    // Makes page `index` (0-based) current and loads it; false after a
    // fatal page error or when the start page could not be written.
    bool Visit(int index);
    bool Restore();
    int StartPage() const { return startPage; }
    // Whether the start page was written, so the files hold every page.
    bool Started() const { return started; }

private:
    int startPage;
    bool started;
};
