#include "document/ImageLinks.h"

#include "core/Text.h"
#include "core/TextFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"

std::vector<LinkRow> ListImageLinks(PageRange range, bool brokenOnly) {
    std::vector<LinkRow> rows;
    // Read from the files as stored; the page in memory is written first.
    if (!SavePage()) return rows;
    str_pagedesc desc;
    ObjectList objects;
    for (int page = range.From; page <= range.To; ++page) {
        if (!ReadStoredPage(page - 1, desc, objects)) return rows;
        for (size_t i = 0; i < objects.size(); ++i) {
            const std::string& path = objects[i]->ImagePath;
            if (path.empty()) continue;
            const bool ok = FileExists(path);
            if (!brokenOnly || !ok) rows.push_back({page, path, ok, static_cast<int>(i)});
        }
    }
    return rows;
}

std::optional<std::string> AdjustedLink(std::string_view link, std::string_view search,
                                        std::string_view replace) {
    if (search.empty()) return std::nullopt;
    // Lowering keeps every byte where it was, so the place found in the
    // lowered link is the same place in the link itself.
    const size_t at = LowerText(link).find(LowerText(search));
    if (at == std::string::npos) return std::nullopt;
    std::string adjusted(link);
    adjusted.replace(at, search.size(), replace);
    return adjusted;
}

LinkAdjustment CheckLinkAdjustment(const std::vector<LinkRow>& rows, std::string_view search) {
    if (rows.empty()) return LinkAdjustment::NothingListed;
    if (Trim(search).empty()) return LinkAdjustment::NoSearchText;
    return LinkAdjustment::Ready;
}

bool AdjustLinks(const std::vector<LinkRow>& rows, const std::vector<size_t>& selected,
                 std::string_view search, std::string_view replace) {
    if (CheckLinkAdjustment(rows, search) != LinkAdjustment::Ready) return false;
    const std::string from = Trim(search), to = Trim(replace);

    PageWalk walk;
    int loaded = -1; // 1-based page in memory; none yet
    bool changed = false;
    for (size_t index : selected) {
        if (index >= rows.size()) continue;
        const LinkRow& row = rows[index];
        if (row.Page < 1 || row.Page > Album.PageCount) continue;
        if (row.Page != loaded) {
            if (loaded > 0 && !SavePage()) return false;
            if (!walk.Visit(row.Page - 1)) return false;
            loaded = row.Page;
        }
        const auto adjusted = AdjustedLink(row.Link, from, to);
        if (!adjusted || row.Ref < 0 || static_cast<size_t>(row.Ref) >= Album.PageObjects.size())
            continue;
        TAlbumObject& object = *Album.PageObjects[static_cast<size_t>(row.Ref)];
        changed = changed || object.ImagePath != *adjusted;
        object.SetImagePath(*adjusted);
    }
    if (loaded > 0 && !SavePage()) return false;
    walk.Restore();
    // The page files now hold the new paths; only saving the album keeps them.
    if (changed) Album.AlbumModified = true;
    return true;
}
