#include "editing/RowArrange.h"

#include "config/Settings.h"
#include "core/Rounding.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "document/ObjectKind.h"
#include "document/PageStore.h"
#include "editing/ArrangeBatch.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/Groups.h"
#include "editing/MountRows.h"
#include "editing/StampListImport.h"
#include "editing/UndoStore.h"

#include <algorithm>

namespace {

constexpr double Slack = 1e-6;

// The selected mounts in reading order: lines of mounts whose outer boxes
// overlap from top to bottom, each line from left to right.
std::vector<TAlbumObject*> MountsInReadingOrder() {
    std::vector<TAlbumObject*> mounts;
    for (const auto& object : Album.PageObjects)
        if (object->Selected && IsShape(object->Kind)) mounts.push_back(object.get());
    std::stable_sort(
        mounts.begin(), mounts.end(),
        [](const TAlbumObject* a, const TAlbumObject* b) { return a->OuterTop < b->OuterTop; });
    std::vector<TAlbumObject*> ordered;
    for (std::size_t first = 0; first < mounts.size();) {
        double bottom = mounts[first]->OuterTop + mounts[first]->OuterHeight;
        std::size_t end = first + 1;
        for (; end < mounts.size() && mounts[end]->OuterTop < bottom - Slack; ++end)
            bottom = std::max(bottom, mounts[end]->OuterTop + mounts[end]->OuterHeight);
        std::stable_sort(mounts.begin() + static_cast<std::ptrdiff_t>(first),
                         mounts.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const TAlbumObject* a, const TAlbumObject* b) {
                             return a->OuterLeft < b->OuterLeft;
                         });
        ordered.insert(ordered.end(), mounts.begin() + static_cast<std::ptrdiff_t>(first),
                       mounts.begin() + static_cast<std::ptrdiff_t>(end));
        first = end;
    }
    return ordered;
}

struct PlannedRow {
    std::vector<TAlbumObject*> Mounts;
    RowPlace Place;
    int Page = 0; // 0 this page, 1 the first new one, ...
};

// The rows from `top` down, carried to further pages (from the content
// top) when they do not fit; nothing when a row fits on no page.
std::vector<PlannedRow> PlanRows(const std::vector<TAlbumObject*>& mounts,
                                 const std::vector<std::size_t>& counts, double top) {
    const double bottom = Album.ContentTop + Album.ContentHeight;
    std::vector<PlannedRow> rows;
    double y = top;
    int page = 0;
    std::size_t first = 0;
    for (const std::size_t count : counts) {
        PlannedRow row;
        row.Mounts.assign(mounts.begin() + static_cast<std::ptrdiff_t>(first),
                          mounts.begin() + static_cast<std::ptrdiff_t>(first + count));
        std::vector<MountBox> boxes;
        for (const TAlbumObject* mount : row.Mounts)
            boxes.push_back(BoxOf(*mount));
        const double height = RowHeight(boxes);
        if (height > Album.ContentHeight + Slack) return {};
        if (y + height > bottom + Slack) {
            ++page;
            y = Album.ContentTop;
        }
        row.Place =
            PlaceRow(boxes, Settings.OS_Horizontal, Album.ContentLeft, Album.ContentWidth, y);
        row.Page = page;
        y = Round2(y + height + Settings.OS_Vertical);
        rows.push_back(std::move(row));
        first += count;
    }
    return rows;
}

void ArrangeOnThisPage(const std::vector<PlannedRow>& rows) {
    Undo.SaveUndo(ukObjects);
    for (const PlannedRow& row : rows)
        for (TAlbumObject* mount : row.Mounts)
            mount->SetGroupId(-1);
    TArrangeBatch batch;
    for (const PlannedRow& row : rows) {
        const int group = NewGroupId();
        for (std::size_t k = 0; k < row.Mounts.size(); ++k) {
            batch.Relocate(*row.Mounts[k], row.Place.Lefts[k], row.Place.Tops[k]);
            row.Mounts[k]->SetGroupId(group);
        }
    }
    batch.Finish();
    CurrentEditorWindow().SetAMod(true);
}

// The rows of later pages leave this page for new pages after it.
void ArrangeOverPages(const std::vector<PlannedRow>& rows) {
    EditorWindow& window = CurrentEditorWindow();
    window.DeselectAll();
    if (!SavePage()) return;
    Undo.SaveUndo(ukPageList);
    Editing.ReferenceObject = nullptr;
    const int page = Album.CurrentPage;
    std::vector<ObjectList> later(static_cast<std::size_t>(rows.back().Page));
    for (const PlannedRow& row : rows)
        for (TAlbumObject* mount : row.Mounts)
            mount->SetGroupId(-1);
    std::vector<int> groups(later.size() + 1, 0);
    for (const PlannedRow& row : rows) {
        const int group =
            row.Page == 0 ? NewGroupId() : groups[static_cast<std::size_t>(row.Page)]++;
        for (std::size_t k = 0; k < row.Mounts.size(); ++k) {
            TAlbumObject* mount = row.Mounts[k];
            mount->SetOuterLeft(row.Place.Lefts[k]);
            mount->SetOuterTop(row.Place.Tops[k]);
            mount->SetGroupId(group);
            if (row.Page == 0) continue;
            auto at = std::find_if(Album.PageObjects.begin(), Album.PageObjects.end(),
                                   [&](const auto& o) { return o.get() == mount; });
            ObjectList& target = later[static_cast<std::size_t>(row.Page - 1)];
            mount->SetListIndex(static_cast<int>(target.size()));
            target.push_back(std::move(*at));
            Album.PageObjects.erase(at);
            --Album.ObjectCount;
        }
    }
    Album.RenumberObjects();
    if (!SavePage()) return Undo.RestoreUndo();
    for (const ObjectList& objects : later)
        if (!InsertPageAfter(objects)) return Undo.RestoreUndo();
    Album.CurrentPage = page;
    if (!LoadPage()) return;
    window.SetAMod(true);
    window.ShowNewPage();
}

} // namespace

void ArrangeInRows() {
    const std::vector<TAlbumObject*> mounts = MountsInReadingOrder();
    if (mounts.empty()) return InfoMessage(SelectMountsMessage);
    std::vector<double> widths;
    for (const TAlbumObject* mount : mounts)
        widths.push_back(mount->OuterWidth);
    const auto counts = BalancedRowCounts(widths, Settings.OS_Horizontal, Album.ContentWidth);
    if (counts.empty())
        return InfoMessage(
            "A selected mount is wider than the content area, so the mounts cannot be arranged in "
            "rows. Nothing was moved.");
    double top = mounts.front()->OuterTop;
    for (const TAlbumObject* mount : mounts)
        top = std::min(top, mount->OuterTop);
    const auto rows = PlanRows(mounts, counts, top);
    if (rows.empty())
        return InfoMessage(
            "A row of the selected mounts is higher than the content area. Nothing was moved.");
    if (rows.back().Page == 0) return ArrangeOnThisPage(rows);
    if (!ConfirmYesNo("The selected mounts do not fit on this page in rows. Put the rows that do "
                      "not fit on a new "
                      "page after this one?\n\nNo leaves every mount where it is."))
        return;
    ArrangeOverPages(rows);
}
