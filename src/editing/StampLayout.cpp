#include "editing/StampLayout.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "core/Rounding.h"
#include "document/ObjectKind.h"
#include "editing/MountRows.h"
#include "editing/PageEdits.h"

#include <algorithm>
#include <memory>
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
    auto first = boxes.begin();
    for (const std::size_t count : counts) {
        const auto end = first + static_cast<std::ptrdiff_t>(count);
        heights.push_back(RowHeight({first, end}));
        first = end;
    }
    return heights;
}

class ListLayout {
public:
    ListLayout(const ContentBox& area, const MountChoices& choices, double gapAcross,
               double gapDown, RowSplit split)
        : area(area), choices(choices), gapAcross(gapAcross), gapDown(gapDown), split(split) {
        laid.Pages.emplace_back();
    }

    void Run(const StampList& list) {
        for (const StampListItem& item : list.Items) {
            switch (item.What) {
            case StampListItem::Kind::Stamp:
                row.push_back(&item);
                break;
            case StampListItem::Kind::RowEnd:
                FlushRow();
                break;
            case StampListItem::Kind::Heading:
                FlushRow();
                FlushHeading();
                StartHeading(item);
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
            laid.Pages.clear();
            laid.Rows = laid.Stamps = 0;
        }
    }

    LaidOutList laid;
    // The pages the list would take with every row filled as far as it goes.
    std::size_t FirstFitPages() const { return firstFitAt.Page + 1; }

private:
    void NewPage() {
        laid.Pages.emplace_back();
        y = area.Top;
        nextGroup = 0;
    }

    double Bottom() const { return area.Top + area.Height; }
    bool PageEmpty() const { return laid.Pages.back().empty(); }
    PageCursor Here() const { return {laid.Pages.size() - 1, y}; }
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

    void Put(std::unique_ptr<TAlbumObject> object) {
        ObjectList& page = laid.Pages.back();
        object->SetListIndex(static_cast<int>(page.size()));
        page.push_back(std::move(object));
    }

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

    void StartHeading(const StampListItem& item) {
        heading = MakeHeading(item.Heading);
        headingLine = item.Line;
        if (heading->OuterWidth > area.Width + Slack) {
            laid.Problems.push_back(
                {item.Line, "the heading is " + Millimetres(heading->OuterWidth) +
                                " wide, more than the content area's " + Millimetres(area.Width)});
            heading.reset();
        }
    }

    // The heading goes above the next row, on the same page.
    double HeadingHeight() const { return heading ? Round2(heading->OuterHeight + gapDown) : 0; }

    void PlaceHeading() {
        heading->SetOuterLeft(Round2(area.Left + (area.Width - heading->OuterWidth) / 2));
        heading->SetOuterTop(y);
        y = Round2(y + HeadingHeight());
        Put(std::move(heading));
    }

    // A heading with no row after it stands alone.
    void FlushHeading() {
        if (!heading) return;
        firstFitAt = Advance(firstFitAt, heading->OuterHeight);
        if (laid.Problems.empty() && MakeRoom(heading->OuterHeight, headingLine, "the heading"))
            PlaceHeading();
        heading.reset();
    }

    void FlushRow() {
        if (row.empty()) return;
        std::vector<std::unique_ptr<TAlbumObject>> mounts;
        std::vector<double> widths;
        bool fits = true;
        for (const StampListItem* item : row) {
            auto mount = MakeMount(item->Stamp, area, choices);
            if (mount->OuterWidth > area.Width + Slack) {
                laid.Problems.push_back(
                    {item->Line, StampName(item->Stamp) + " is " + Millimetres(mount->OuterWidth) +
                                     " wide with its mount, more than the content area's " +
                                     Millimetres(area.Width)});
                fits = false;
            }
            widths.push_back(mount->OuterWidth);
            mounts.push_back(std::move(mount));
        }
        const int firstLine = row.front()->Line;
        row.clear();
        if (!fits || !laid.Problems.empty()) return;
        std::vector<MountBox> boxes;
        for (const auto& mount : mounts)
            boxes.push_back(BoxOf(*mount));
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
                TAlbumObject& mount = *mounts[first + k];
                mount.SetOuterLeft(place.Lefts[k]);
                mount.SetOuterTop(place.Tops[k]);
                mount.SetGroupId(group);
                Put(std::move(mounts[first + k]));
            }
            y = Round2(y + height + gapDown);
            first += count;
            ++laid.Rows;
            laid.Stamps += static_cast<int>(count);
        }
    }

    const ContentBox area;
    const MountChoices choices;
    const double gapAcross, gapDown;
    const RowSplit split;
    double y = area.Top;
    PageCursor firstFitAt{0, area.Top}; // where filling every row would have got to
    int nextGroup = 0;
    std::vector<const StampListItem*> row;
    std::unique_ptr<TAlbumObject> heading;
    int headingLine = 0;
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
    const auto layOut = [&](RowSplit split) {
        ListLayout layout(area, choices, gapAcross, gapDown, split);
        // With lines that do not read, the others are still measured, so
        // that every fault is told at once.
        layout.laid.Problems = list.Problems;
        layout.Run(list);
        return layout;
    };
    ListLayout layout = layOut(RowSplit::Balanced);
    // Balancing never costs a page: where it would, each row of the list
    // whose balanced split would leave the page fuller is filled as far as
    // it goes instead.
    if (layout.laid.Problems.empty() && layout.laid.Pages.size() > layout.FirstFitPages())
        layout.laid = std::move(layOut(RowSplit::BalancedNoFurtherThanFirstFit).laid);
    std::stable_sort(
        layout.laid.Problems.begin(), layout.laid.Problems.end(),
        [](const StampListProblem& a, const StampListProblem& b) { return a.Line < b.Line; });
    return std::move(layout.laid);
}

std::string LayoutSummary(const LaidOutList& laid) {
    return Counted(laid.Stamps, "stamp") + ", " + Counted(laid.Rows, "row") + ", " +
           Counted(static_cast<int>(laid.Pages.size()), "page");
}
