#include "document/AlbumSearch.h"

#include "core/Text.h"
#include "core/TextFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

bool Contains(const std::string& haystack, const std::string& lowerNeedle) {
    return LowerText(haystack).find(lowerNeedle) != std::string::npos;
}

bool TitleContains(const TAlbumObject& title, const str_pagedesc& page, const std::string& needle) {
    if (title.SubKind < 0 || title.SubKind >= TitleSlots) return false;
    const str_title& slot = page.Titles[static_cast<size_t>(title.SubKind)];
    // Title and subtitle are separate lines: no match across the two.
    return Contains(slot.Title.Text, needle) || Contains(slot.SubTitle.Text, needle);
}

bool Matches(const TAlbumObject& o, const str_pagedesc& page, SearchLocation location,
             const std::string& needle) {
    const bool shape = o.IsShape();
    switch (location) {
    case slTextObject:
        return o.Kind == okTextObject && Contains(o.TextBlob.Text, needle);
    case slImageLink:
        return shape && Contains(o.ImagePath, needle);
    case slTitle:
        return o.Kind == okPageTitle && TitleContains(o, page, needle);
    case slBookmark:
        return shape && Contains(o.Bookmark, needle);
    case slAbove:
    case slBelow:
    case slInside:
    case slOnTop:
        return shape &&
               Contains(o.TextBlocks[static_cast<size_t>(location - slAbove)].Text, needle);
    case SearchLocationCount:
        break;
    }
    return false;
}

std::optional<SearchLocation> FirstMatch(const TAlbumObject& o, const str_pagedesc& page,
                                         const SearchLocations& where, const std::string& needle) {
    for (int l = 0; l < SearchLocationCount; ++l) {
        const auto location = static_cast<SearchLocation>(l);
        if (where[static_cast<size_t>(l)] && Matches(o, page, location, needle)) return location;
    }
    return std::nullopt;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether the files of page `index` can hold `needle` (lower case, plain
// ASCII) at all. Every text a search looks at is stored whole on one line
// of them, and ASCII letters are the same bytes in every encoding the
// files may use, so a page whose bytes lack the needle, letter case aside,
// has no match and need not be read object by object. A file that cannot
// be read is left to the page store to report.
bool PageMayContain(int index, const std::string& needle) {
    const std::string& stem = Album.PageNames[static_cast<size_t>(index)];
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    for (const char* ext : {".OBJ", ".PAG"}) {
        std::optional<std::string> bytes = ReadFileBytes(PageFileName(stem, ext));
        if (!bytes) return true;
        for (char& c : *bytes)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (std::search(bytes->begin(), bytes->end(), searcher) != bytes->end()) return true;
    }
    return false;
}

} // namespace

const char* FoundInLabel(SearchLocation location) {
    static constexpr const char* Labels[SearchLocationCount] = {
        "Text Object", "Image Link", "Title Text",  "Bookmark",
        "Above Text",  "Below Text", "Inside Text", "Image Text"};
    return location >= 0 && location < SearchLocationCount ? Labels[location] : "";
}

std::vector<SearchMatch> SearchAlbum(std::string_view text, const SearchLocations& where,
                                     PageRange range) {
    std::vector<SearchMatch> matches;
    const std::string needle = LowerText(Trim(text));
    if (needle.empty()) return matches;
    // The pages are read from their files as stored; the page in memory
    // is written first so its files are up to date, and stays shown.
    if (!SavePage()) return matches;
    const bool ascii = IsAscii(needle);
    str_pagedesc desc;
    ObjectList objects;
    for (int page = range.From; page <= range.To; ++page) {
        if (page < 1 || page > Album.PageCount) break;
        if (ascii && !PageMayContain(page - 1, needle)) continue;
        if (!ReadStoredPage(page - 1, desc, objects)) return matches;
        for (size_t i = 0; i < objects.size(); ++i)
            if (const auto found = FirstMatch(*objects[i], desc, where, needle))
                matches.push_back({page, *found, static_cast<int>(i)});
    }
    return matches;
}
