#pragma once

#include "document/PageWalk.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The picture links of the shapes across pages: listing them, finding the
// broken ones, and rewriting a part of them after pictures were moved.

// One listed link: its page (1-based), the path, whether the file is
// there, and the object's place in its page's list.
struct LinkRow {
    int Page = 0;
    std::string Link;
    bool Ok = false;
    int Ref = 0;
    bool operator==(const LinkRow&) const = default;
};

// Every object with a picture path on the pages of `range`, in page and
// list order; with `brokenOnly` only those whose file is missing. The
// current page is written first and stays in memory as it is.
std::vector<LinkRow> ListImageLinks(PageRange range, bool brokenOnly);

// `link` with the first occurrence of `search` replaced by `replace`, or
// nothing when `search` is not in it. Letter case does not count in
// finding the place; the rest of the path keeps its own case, since the
// file names it leads to may differ in nothing else.
std::optional<std::string> AdjustedLink(std::string_view link, std::string_view search,
                                        std::string_view replace);

// Whether the Adjust Links command has what it needs: a listed link and a
// text to search for (blanks around it do not count).
enum class LinkAdjustment { Ready, NothingListed, NoSearchText };
LinkAdjustment CheckLinkAdjustment(const std::vector<LinkRow>& rows, std::string_view search);

// Adjust Links over the rows at `selected` of `rows`: rewrites the objects'
// paths page by page. `search` and `replace` are used trimmed. Marks the
// album modified when a path changed. False when nothing was done (the
// check above fails) or a page could not be read or written.
bool AdjustLinks(const std::vector<LinkRow>& rows, const std::vector<size_t>& selected,
                 std::string_view search, std::string_view replace);
