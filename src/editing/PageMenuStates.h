#pragma once

// Whether the page commands can run, from the page list, the current page
// and the page copy: the page part of the "CCP" menu refresh, kept in one
// place for the window's menu items and buttons.
struct PageMenuStates {
    bool Next = false;       // mmNext, mmLast, tbNextPage
    bool Previous = false;   // mmPrevious, mmFirst, tbPrevPage
    bool ChangePos = false;  // mmChangePos, mmGoto, mmTrunc
    bool PagePaste = false;  // mmPagePaste, mmPPaste
    bool PageClear = false;  // mmPageClear
    bool operator==(const PageMenuStates&) const = default;
};

PageMenuStates CurrentPageMenuStates();
