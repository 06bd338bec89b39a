/*
 * Arranges the selected mounts in balanced rows, each selected text object becoming a centred
 * heading over the mounts after it. The selection is put in reading order and split into sections,
 * and RowPlanner lays their rows downward from the topmost selected object, counting on to new
 * pages when a page fills. Only when every row has a place does ApplyPlan move anything: each row
 * becomes its own group, and the objects are either relocated on this page in one undo step or
 * moved onto new pages inserted after it. Any failure before that point leaves every object where
 * it was.
 */
#include "editing/RowArrange.h"

#include "config/Settings.h"
#include "core/Rounding.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "document/ObjectKind.h"
#include "document/PageStore.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/Groups.h"
#include "editing/MountRows.h"
#include "editing/StampListImport.h"

#include <algorithm>

namespace {

// Tolerance for the comparisons below, so a difference this small is not taken as an overlap or an
// overflow.
constexpr double Slack = 1e-6;

// The selected mounts and text objects in reading order: lines of objects
// whose outer boxes overlap from top to bottom, each line from left to right.
std::vector<TAlbumObject*> SelectionInReadingOrder() {
    std::vector<TAlbumObject*> objects;
    for (const auto& object : Album.PageObjects)
        if (object->Selected && (IsShape(object->Kind) || object->Kind == okTextObject))
            objects.push_back(object.get());
    // A stable sort keeps the page order of objects with equal tops.
    std::stable_sort(
        objects.begin(), objects.end(),
        [](const TAlbumObject* a, const TAlbumObject* b) { return a->OuterTop < b->OuterTop; });
    for (std::size_t first = 0; first < objects.size();) {
        double bottom = objects[first]->OuterTop + objects[first]->OuterHeight;
        std::size_t end = first + 1;
        // An object joins the line while it starts above the line's bottom, and the bottom grows
        // with each one, so overlaps chain. A at top 10 and height 20 ends at 30, B at 25 and
        // height 20 ends at 45, so C at top 40 also joins.
        for (; end < objects.size() && objects[end]->OuterTop < bottom - Slack; ++end)
            bottom = std::max(bottom, objects[end]->OuterTop + objects[end]->OuterHeight);
        // Each line is then sorted by its left edge, giving left-to-right order inside the line.
        std::stable_sort(objects.begin() + static_cast<std::ptrdiff_t>(first),
                         objects.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const TAlbumObject* a, const TAlbumObject* b) {
                             return a->OuterLeft < b->OuterLeft;
                         });
        first = end;
    }
    return objects;
}

// A selected text object starts a section: it becomes the heading over the
// rows of the mounts after it.
struct Section {
    TAlbumObject* Heading = nullptr;
    std::vector<TAlbumObject*> Mounts;
};

std::vector<Section> Sections(const std::vector<TAlbumObject*>& ordered) {
    // Starts with one section without a heading, so mounts before the first text object still form
    // a section.
    std::vector<Section> sections(1);
    for (TAlbumObject* object : ordered) {
        if (IsShape(object->Kind)) {
            sections.back().Mounts.push_back(object);
            continue;
        }
        // A new section starts unless the current one is still empty; two headings in a row leave
        // the first as a section with no mounts.
        if (sections.back().Heading || !sections.back().Mounts.empty()) sections.emplace_back();
        sections.back().Heading = object;
    }
    return sections;
}

// A row of mounts, with the heading of its section above the first row.
struct PlannedRow {
    std::vector<TAlbumObject*> Mounts;
    RowPlace Place;
    TAlbumObject* Heading = nullptr;
    double HeadingLeft = 0, HeadingTop = 0;
    int Page = 0; // 0 this page, 1 the first new one, ...
};

class RowPlanner {
public:
    // `y` is the top of the next free space on the page being filled.
    explicit RowPlanner(double top) : y(top) {}

    // False when a row or a heading fits on no page.
    bool Add(const Section& section) {
        std::vector<double> widths;
        for (const TAlbumObject* mount : section.Mounts)
            widths.push_back(mount->OuterWidth);
        const auto counts = BalancedRowCounts(widths, Settings.OS_Horizontal, Album.ContentWidth);
        // No row counts: a section with only a heading is placed alone, while one whose mounts
        // give no rows fails.
        if (counts.empty()) return section.Mounts.empty() && Place({}, section.Heading);
        std::size_t first = 0;
        TAlbumObject* heading = section.Heading;
        for (const std::size_t count : counts) {
            if (!Place({section.Mounts.begin() + static_cast<std::ptrdiff_t>(first),
                        section.Mounts.begin() + static_cast<std::ptrdiff_t>(first + count)},
                       heading))
                return false;
            // The heading goes only with the first row of its section.
            heading = nullptr;
            first += count;
        }
        return true;
    }

    std::vector<PlannedRow> rows;

private:
    bool Place(std::vector<TAlbumObject*> mounts, TAlbumObject* heading) {
        std::vector<MountBox> boxes;
        for (const TAlbumObject* mount : mounts)
            boxes.push_back(BoxOf(*mount));
        const double headingHeight =
            heading ? Round2(heading->OuterHeight + (mounts.empty() ? 0 : Settings.OS_Vertical))
                    : 0;
        const double height = headingHeight + (mounts.empty() ? 0 : RowHeight(boxes));
        // A row taller than the whole content area fits no page, so the plan fails.
        if (height > Album.ContentHeight + Slack) return false;
        // A row that would pass the bottom of the content area starts the next page at the content
        // top; `page` only grows.
        if (y + height > Album.ContentTop + Album.ContentHeight + Slack) {
            ++page;
            y = Album.ContentTop;
        }
        PlannedRow row;
        row.Page = page;
        row.Heading = heading;
        if (heading) {
            row.HeadingLeft =
                Round2(Album.ContentLeft + (Album.ContentWidth - heading->OuterWidth) / 2);
            row.HeadingTop = y;
        }
        if (!mounts.empty())
            row.Place = PlaceRow(boxes, Settings.OS_Horizontal, Album.ContentLeft,
                                 Album.ContentWidth, Round2(y + headingHeight));
        row.Mounts = std::move(mounts);
        // The next row starts below this one plus the vertical spacing.
        y = Round2(y + height + Settings.OS_Vertical);
        rows.push_back(std::move(row));
        return true;
    }

    double y;
    int page = 0;
};

// Moves every mount and heading of the plan to its place; `move` does the
// moving. Each row of mounts becomes a group of its own.
template <typename Move> void ApplyPlan(const std::vector<PlannedRow>& rows, Move move) {
    // Every planned mount leaves its old group first, so no old group is left with members of
    // different rows.
    for (const PlannedRow& row : rows)
        for (TAlbumObject* mount : row.Mounts)
            mount->SetGroupId(-1);
    // The last row has the highest page, since pages only grow. Rows of later pages count their
    // groups from 0 on each new page, while this page takes fresh ids from NewGroupId.
    std::vector<int> laterGroups(static_cast<std::size_t>(rows.back().Page) + 1, 0);
    for (const PlannedRow& row : rows) {
        if (row.Heading) move(*row.Heading, row.HeadingLeft, row.HeadingTop, row.Page);
        if (row.Mounts.empty()) continue;
        const int group =
            row.Page == 0 ? NewGroupId() : laterGroups[static_cast<std::size_t>(row.Page)]++;
        for (std::size_t k = 0; k < row.Mounts.size(); ++k) {
            row.Mounts[k]->SetGroupId(group);
            move(*row.Mounts[k], row.Place.Lefts[k], row.Place.Tops[k], row.Page);
        }
    }
}

void ArrangeOnThisPage(const std::vector<PlannedRow>& rows) {
    TEditScope scope("Arrange in Rows");
    // The page number is not used here, since every row is on this page.
    ApplyPlan(rows, [&scope](TAlbumObject& object, double left, double top, int) {
        scope.Relocate(object, left, top);
    });
}

// The rows of later pages leave this page for new pages after it.
void ArrangeOverPages(const std::vector<PlannedRow>& rows) {
    TEditScope scope("Arrange in Rows");
    CurrentEditorWindow().DeselectAll();
    // The page is saved before anything moves; if that fails, nothing has moved.
    if (!SavePage()) return;
    SetReferenceObject(nullptr);
    const int page = Album.CurrentPage;
    // One list per new page: page 1 fills later[0].
    std::vector<ObjectList> later(static_cast<std::size_t>(rows.back().Page));
    ApplyPlan(rows, [&later](TAlbumObject& object, double left, double top, int onPage) {
        object.SetOuterLeft(left);
        object.SetOuterTop(top);
        if (onPage == 0) return;
        // The owning pointer is moved into the new page's list and erased from this page; the
        // object's list index is its place in the target list.
        auto at = std::find_if(Album.PageObjects.begin(), Album.PageObjects.end(),
                               [&](const auto& o) { return o.get() == &object; });
        ObjectList& target = later[static_cast<std::size_t>(onPage - 1)];
        object.SetListIndex(static_cast<int>(target.size()));
        target.push_back(std::move(*at));
        Album.PageObjects.erase(at);
        // The object count is kept equal to the objects left on the page.
        --Album.ObjectCount;
    });
    Album.RenumberObjects();
    // If the page or any new page cannot be saved, the undo step is abandoned.
    if (!SavePage()) return scope.Abandon();
    for (const ObjectList& objects : later)
        if (!InsertPageAfter(objects)) return scope.Abandon();
    // Returns to the page of the arrangement before reloading it.
    Album.CurrentPage = page;
    if (LoadPage()) scope.ShowNewPage();
}

} // namespace

void ArrangeInRows() {
    const std::vector<TAlbumObject*> ordered = SelectionInReadingOrder();
    // At least one mount must be selected; headings alone are not arranged.
    if (std::none_of(ordered.begin(), ordered.end(),
                     [](const TAlbumObject* o) { return IsShape(o->Kind); }))
        return InfoMessage(SelectMountsMessage);
    // An object wider than the content area fits no row, so nothing moves.
    for (const TAlbumObject* object : ordered)
        if (object->OuterWidth > Album.ContentWidth + Slack)
            return InfoMessage("A selected object is wider than the content area, so the mounts "
                               "cannot be arranged in rows. Nothing was moved.");
    // The list is not empty here, and the first row starts at the top of the highest selected
    // object.
    double top = ordered.front()->OuterTop;
    for (const TAlbumObject* object : ordered)
        top = std::min(top, object->OuterTop);
    RowPlanner planner(top);
    for (const Section& section : Sections(ordered))
        if (!planner.Add(section))
            return InfoMessage(
                "A row of the selected mounts is higher than the content area. Nothing was moved.");
    const auto& rows = planner.rows;
    // A plan within this page is applied at once; spilling onto new pages first needs the user's
    // Yes.
    if (rows.back().Page == 0) return ArrangeOnThisPage(rows);
    if (!ConfirmYesNo(
            "The selected mounts do not fit on this page in rows. Put the rows that do "
            "not fit on a new page after this one?\n\nNo leaves every mount where it is."))
        return;
    ArrangeOverPages(rows);
}
