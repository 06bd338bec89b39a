#include "editing/StampLayout.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "core/Rounding.h"
#include "document/ObjectKind.h"
#include "editing/MountRows.h"
#include "editing/PageEdits.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Sums of hundredths carry the error of binary fractions.
constexpr double Slack = 1e-6;

std::string Counted(int n, const char* one) {
    return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
}

std::string Millimetres(double mm) {
    return FormatReal(Round2(mm)) + " mm";
}

// How a stamp is named in a message.
std::string StampName(const StampEntry& stamp) {
    if (!stamp.Catalog.empty()) return "the stamp \"" + stamp.Catalog + "\"";
    if (!stamp.Denomination.empty()) return "the stamp \"" + stamp.Denomination + "\"";
    return "the stamp";
}

std::unique_ptr<TAlbumObject> MakeMount(const StampEntry& entry, const ContentBox& area,
                                        const MountChoices& choices) {
    str_Tallyra stamp;
    stamp.ImagePath = entry.Picture;
    stamp.CatalogNo = entry.Catalog;
    stamp.Denomination = entry.Denomination;
    stamp.AltCatalogNo = entry.Alt;
    stamp.Width = entry.Width;
    stamp.Height = entry.Height;
    stamp.CatalogPlace = choices.Places[0];
    stamp.DenominationPlace = choices.Places[1];
    stamp.AltCatalogPlace = choices.Places[2];
    stamp.UseImage = choices.UseImage && SettleTallyraPicture(stamp) == TallyraPicture::Found;
    return MakeTallyraMount(stamp, area.Left, area.Top);
}

std::unique_ptr<TAlbumObject> MakeHeading(const std::string& text) {
    auto heading = TAlbumObject::Create(okTextObject);
    str_textblob blob = heading->TextBlob;
    blob.Text = OneLineText(text);
    blob.Align = AlignCentre;
    blob.Orient = 0;
    heading->SetTextBlob(blob);
    FitTextObjectBox(*heading);
    return heading;
}

// The mounts and headings of a list, made once for every way of laying it
// out that is tried: only where they go differs. Each stands at the
// position of its item in the list.
struct MadeItem {
    std::unique_ptr<TAlbumObject> Object;
    MountBox Box; // a mount's, measured as made
};
using MadeItems = std::vector<MadeItem>;

MadeItems MakeItems(const StampList& list, const ContentBox& area, const MountChoices& choices) {
    MadeItems made(list.Items.size());
    for (std::size_t i = 0; i < list.Items.size(); ++i) {
        const StampListItem& item = list.Items[i];
        if (item.What == StampListItem::Kind::Stamp) {
            made[i].Object = MakeMount(item.Stamp, area, choices);
            made[i].Box = BoxOf(*made[i].Object);
        } else if (item.What == StampListItem::Kind::Heading) {
            made[i].Object = MakeHeading(item.Heading);
        }
    }
    return made;
}

// Where the next block goes: the page (counted from 0) and the top of the
// room left on it.
struct PageCursor {
    std::size_t Page = 0;
    double Y = 0;
    // On an earlier page, or no lower on the same one.
    bool NotPast(const PageCursor& other) const {
        return Page < other.Page || (Page == other.Page && Y <= other.Y + Slack);
    }
};

// How each row of the list is split into rows across the page.
enum class RowSplit {
    Balanced,
    // Balanced unless that leaves the page fuller than filling each row as
    // far as it goes: balanced rows of mixed heights can be taller.
    BalancedNoFurtherThanFirstFit,
};

// The heights of the rows `counts` makes of these mounts.
std::vector<double> RowHeights(const std::vector<MountBox>& boxes,
                               const std::vector<std::size_t>& counts) {
    std::vector<double> heights;
    heights.reserve(counts.size());
    auto first = boxes.begin();
    for (const std::size_t count : counts) {
        const auto end = first + static_cast<std::ptrdiff_t>(count);
        heights.push_back(RowHeight({first, end}));
        first = end;
    }
    return heights;
}

// One way of laying the list out: it moves the made items into place and
// keeps, for each page, the items on it in order.
class ListLayout {
public:
    ListLayout(const StampList& list, MadeItems& made, const ContentBox& area, double gapAcross,
               double gapDown, RowSplit split)
        : list(list), made(made), area(area), gapAcross(gapAcross), gapDown(gapDown), split(split) {
        pages.emplace_back();
    }

    void Run() {
        for (std::size_t i = 0; i < list.Items.size(); ++i) {
            const StampListItem& item = list.Items[i];
            switch (item.What) {
            case StampListItem::Kind::Stamp:
                row.push_back(i);
                break;
            case StampListItem::Kind::RowEnd:
                FlushRow();
                break;
            case StampListItem::Kind::Heading:
                FlushRow();
                FlushHeading();
                StartHeading(i);
                break;
            case StampListItem::Kind::PageBreak:
                FlushRow();
                FlushHeading();
                if (!PageEmpty()) NewPage();
                if (!Empty(firstFitAt)) firstFitAt = {firstFitAt.Page + 1, area.Top};
                break;
            }
        }
        FlushRow();
        FlushHeading();
        if (!laid.Problems.empty()) {
            pages.clear();
            laid.Rows = laid.Stamps = 0;
        }
    }

    // The counts and problems; its pages are left to TakePages.
    LaidOutList laid;
    std::size_t PageCount() const { return pages.size(); }
    // The pages the list would take with every row filled as far as it goes.
    std::size_t FirstFitPages() const { return firstFitAt.Page + 1; }

    // The made items into the pages where this layout put them.
    std::vector<ObjectList> TakePages() {
        std::vector<ObjectList> objects(pages.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (const std::size_t i : pages[p]) {
                made[i].Object->SetListIndex(static_cast<int>(objects[p].size()));
                objects[p].push_back(std::move(made[i].Object));
            }
        }
        return objects;
    }

private:
    void NewPage() {
        pages.emplace_back();
        y = area.Top;
        nextGroup = 0;
    }

    double Bottom() const { return area.Top + area.Height; }
    bool PageEmpty() const { return pages.back().empty(); }
    PageCursor Here() const { return {pages.size() - 1, y}; }
    // Nothing has been placed on a page whose room starts at its top.
    bool Empty(const PageCursor& at) const { return at.Y <= area.Top + Slack; }

    // Where a block of this height leaves the cursor, carried to a new page
    // when it does not fit below what the page holds.
    PageCursor Advance(PageCursor at, double height) const {
        if (at.Y + height > Bottom() + Slack && !Empty(at)) at = {at.Page + 1, area.Top};
        at.Y = Round2(at.Y + height + gapDown);
        return at;
    }
    PageCursor After(PageCursor at, const std::vector<double>& rowHeights,
                     double headingHeight) const {
        for (const double height : rowHeights) {
            at = Advance(at, headingHeight + height);
            headingHeight = 0;
        }
        return at;
    }

    TAlbumObject& Object(std::size_t item) const { return *made[item].Object; }
    void Put(std::size_t item) { pages.back().push_back(item); }

    // Starts a page when a block of this height does not fit below what the
    // page holds; false when it would not fit an empty page either.
    bool MakeRoom(double height, int line, const char* what) {
        if (y + height <= Bottom() + Slack) return true;
        if (!PageEmpty()) {
            NewPage();
            if (y + height <= Bottom() + Slack) return true;
        }
        laid.Problems.push_back({line, std::string(what) + " is " + Millimetres(height) +
                                           " high, more than the content area's " +
                                           Millimetres(area.Height)});
        return false;
    }

    void StartHeading(std::size_t item) {
        heading = item;
        const int line = list.Items[item].Line;
        const double width = Object(item).OuterWidth;
        if (width > area.Width + Slack) {
            laid.Problems.push_back({line, "the heading is " + Millimetres(width) +
                                               " wide, more than the content area's " +
                                               Millimetres(area.Width)});
            heading.reset();
        }
    }

    // The heading goes above the next row, on the same page.
    double HeadingHeight() const {
        return heading ? Round2(Object(*heading).OuterHeight + gapDown) : 0;
    }

    void PlaceHeading() {
        TAlbumObject& object = Object(*heading);
        object.SetOuterLeft(Round2(area.Left + (area.Width - object.OuterWidth) / 2));
        object.SetOuterTop(y);
        y = Round2(y + HeadingHeight());
        Put(*heading);
        heading.reset();
    }

    // A heading with no row after it stands alone.
    void FlushHeading() {
        if (!heading) return;
        const double height = Object(*heading).OuterHeight;
        firstFitAt = Advance(firstFitAt, height);
        if (laid.Problems.empty() && MakeRoom(height, list.Items[*heading].Line, "the heading"))
            PlaceHeading();
        heading.reset();
    }

    void FlushRow() {
        if (row.empty()) return;
        std::vector<double> widths;
        widths.reserve(row.size());
        bool fits = true;
        for (const std::size_t item : row) {
            const double width = Object(item).OuterWidth;
            if (width > area.Width + Slack) {
                const StampListItem& stamp = list.Items[item];
                laid.Problems.push_back(
                    {stamp.Line, StampName(stamp.Stamp) + " is " + Millimetres(width) +
                                     " wide with its mount, more than the content area's " +
                                     Millimetres(area.Width)});
                fits = false;
            }
            widths.push_back(width);
        }
        const int firstLine = list.Items[row.front()].Line;
        const std::vector<std::size_t> items = std::move(row);
        row.clear();
        if (!fits || !laid.Problems.empty()) return;
        std::vector<MountBox> boxes;
        boxes.reserve(items.size());
        for (const std::size_t item : items)
            boxes.push_back(made[item].Box);
        const std::vector<std::size_t> filled = FirstFitRowCounts(widths, gapAcross, area.Width);
        const std::vector<double> filledHeights = RowHeights(boxes, filled);
        std::vector<std::size_t> counts = BalancedRowCounts(widths, gapAcross, area.Width);
        if (split == RowSplit::BalancedNoFurtherThanFirstFit &&
            !After(Here(), RowHeights(boxes, counts), HeadingHeight())
                 .NotPast(After(Here(), filledHeights, HeadingHeight())))
            counts = filled;
        firstFitAt = After(firstFitAt, filledHeights, HeadingHeight());
        std::size_t first = 0;
        for (const std::size_t count : counts) {
            const auto rowStart = boxes.begin() + static_cast<std::ptrdiff_t>(first);
            const std::vector<MountBox> row(rowStart,
                                            rowStart + static_cast<std::ptrdiff_t>(count));
            const double height = RowHeight(row);
            if (!MakeRoom(HeadingHeight() + height, firstLine, "the row")) return;
            if (heading) PlaceHeading();
            const RowPlace place = PlaceRow(row, gapAcross, area.Left, area.Width, y);
            const int group = nextGroup++;
            for (std::size_t k = 0; k < count; ++k) {
                TAlbumObject& mount = Object(items[first + k]);
                mount.SetOuterLeft(place.Lefts[k]);
                mount.SetOuterTop(place.Tops[k]);
                mount.SetGroupId(group);
                Put(items[first + k]);
            }
            y = Round2(y + height + gapDown);
            first += count;
            ++laid.Rows;
            laid.Stamps += static_cast<int>(count);
        }
    }

    const StampList& list;
    MadeItems& made;
    const ContentBox area;
    const double gapAcross, gapDown;
    const RowSplit split;
    std::vector<std::vector<std::size_t>> pages; // the items on each page, in order
    double y = area.Top;
    PageCursor firstFitAt{0, area.Top}; // where filling every row would have got to
    int nextGroup = 0;
    std::vector<std::size_t> row;       // the stamps of the row not yet placed
    std::optional<std::size_t> heading; // one not yet placed
};

} // namespace

ContentBox CurrentContentBox() {
    return {Album.ContentLeft, Album.ContentTop, Album.ContentWidth, Album.ContentHeight};
}

MountChoices ChoicesFromSettings() {
    MountChoices choices;
    const int tags[] = {Settings.CatTag, Settings.DenTag, Settings.AltTag};
    for (std::size_t i = 0; i < choices.Places.size(); ++i)
        if (const char letter = LocationLetter(tags[i])) choices.Places[i] = letter;
    choices.UseImage = Settings.ImgTag;
    return choices;
}

LaidOutList LayOutStampList(const StampList& list, const ContentBox& area,
                            const MountChoices& choices, double gapAcross, double gapDown) {
    // With lines that do not read, the others are still measured, so that
    // every fault is told at once.
    MadeItems made = MakeItems(list, area, choices);
    const auto layOut = [&](RowSplit split) {
        ListLayout layout(list, made, area, gapAcross, gapDown, split);
        layout.laid.Problems = list.Problems;
        layout.Run();
        return layout;
    };
    const auto result = [](ListLayout& layout) {
        layout.laid.Pages = layout.TakePages();
        std::stable_sort(
            layout.laid.Problems.begin(), layout.laid.Problems.end(),
            [](const StampListProblem& a, const StampListProblem& b) { return a.Line < b.Line; });
        return std::move(layout.laid);
    };
    ListLayout balanced = layOut(RowSplit::Balanced);
    // Balancing never costs a page: where it would, each row of the list
    // whose balanced split would leave the page fuller is filled as far as
    // it goes instead. That layout places every item anew.
    if (balanced.laid.Problems.empty() && balanced.PageCount() > balanced.FirstFitPages()) {
        ListLayout filled = layOut(RowSplit::BalancedNoFurtherThanFirstFit);
        return result(filled);
    }
    return result(balanced);
}

std::string LayoutSummary(const LaidOutList& laid) {
    return Counted(laid.Stamps, "stamp") + ", " + Counted(laid.Rows, "row") + ", " +
           Counted(static_cast<int>(laid.Pages.size()), "page");
}
