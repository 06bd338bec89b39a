#include "document/AlbumSearch.h"

#include "core/Text.h"
#include "document/AlbumState.h"

#include <optional>

namespace {

bool Contains(const std::string& haystack, const std::string& lowerNeedle) {
    return LowerText(haystack).find(lowerNeedle) != std::string::npos;
}

bool TitleContains(const TAlbumObject& title, const std::string& needle) {
    if (title.SubKind < 0 || title.SubKind >= TitleSlots) return false;
    const str_title& slot = Album.PageDesc.Titles[static_cast<size_t>(title.SubKind)];
    // Title and subtitle are separate lines: no match across the two.
    return Contains(slot.Title.Text, needle) || Contains(slot.SubTitle.Text, needle);
}

bool Matches(const TAlbumObject& o, SearchLocation location, const std::string& needle) {
    const bool shape = o.IsShape();
    switch (location) {
    case slTextObject: return o.Kind == okTextObject && Contains(o.TextBlob.Text, needle);
    case slImageLink: return shape && Contains(o.ImagePath, needle);
    case slTitle: return o.Kind == okPageTitle && TitleContains(o, needle);
    case slBookmark: return shape && Contains(o.Bookmark, needle);
    case slAbove:
    case slBelow:
    case slInside:
    case slOnTop:
        return shape && Contains(o.TextBlocks[static_cast<size_t>(location - slAbove)].Text, needle);
    case SearchLocationCount: break;
    }
    return false;
}

std::optional<SearchLocation> FirstMatch(const TAlbumObject& o, const SearchLocations& where,
                                         const std::string& needle) {
    for (int l = 0; l < SearchLocationCount; ++l) {
        const auto location = static_cast<SearchLocation>(l);
        if (where[static_cast<size_t>(l)] && Matches(o, location, needle)) return location;
    }
    return std::nullopt;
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
    PageWalk walk;
    for (int page = range.From; page <= range.To; ++page) {
        if (!walk.Visit(page - 1)) return matches;
        const ObjectList& objects = Album.PageObjects;
        for (size_t i = 0; i < objects.size(); ++i)
            if (const auto found = FirstMatch(*objects[i], where, needle))
                matches.push_back({page, *found, static_cast<int>(i)});
    }
    walk.Restore();
    return matches;
}
