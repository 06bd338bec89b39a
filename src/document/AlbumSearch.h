#pragma once

#include "document/PageWalk.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Finding a text in the objects of a range of pages.

// The places of an object a search looks in, in the order they are tried.
enum SearchLocation : int {
    slTextObject, // the text of a text object
    slImageLink,  // a shape's picture path
    slTitle,      // the title and subtitle of a page title
    slBookmark,   // a shape's bookmark
    slAbove,      // a shape's four text blocks
    slBelow,
    slInside,
    slOnTop,
    SearchLocationCount
};

using SearchLocations = std::array<bool, SearchLocationCount>;

constexpr SearchLocations EverySearchLocation = {true, true, true, true, true, true, true, true};

// What a match reads in the list of results: "Text Object", "Image Link", ...
const char* FoundInLabel(SearchLocation location);

// One matching object: its page (1-based), where the text was found first,
// and the object's place in its page's list.
struct SearchMatch {
    int Page = 0;
    SearchLocation FoundIn = slTextObject;
    int Ref = 0;
    bool operator==(const SearchMatch&) const = default;
};

// Every object on the pages of `range` whose text in one of the chosen
// locations contains `text` (trimmed; letter case does not count), once,
// under the first location that matches. Texts are searched as they are
// stored, so a search never matches across a line break. The current page
// is written first and stays in memory as it is. Nothing for an empty text.
std::vector<SearchMatch> SearchAlbum(std::string_view text, const SearchLocations& where,
                                     PageRange range);
