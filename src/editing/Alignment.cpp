#include "editing/Alignment.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "core/Rounding.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "editing/ContentArea.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/Groups.h"
#include "editing/PageGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// One axis of the page: the alignment rules are the same across and down.
struct Axis {
    bool down;

    double Pos(const TAlbumObject& o) const { return down ? o.OuterTop : o.OuterLeft; }
    double Size(const TAlbumObject& o) const { return down ? o.OuterHeight : o.OuterWidth; }
    double GroupPos(int g) const { return down ? GroupTop(g) : GroupLeft(g); }
    double GroupSize(int g) const { return down ? GroupHeight(g) : GroupWidth(g); }
    double Start() const { return down ? Album.ContentTop : Album.ContentLeft; }
    double Length() const { return down ? Album.ContentHeight : Album.ContentWidth; }
    double End() const { return down ? ContentBottom() : ContentRight(); }
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

template <typename Action> void ForSelected(Action action) {
    for (std::size_t i = 0; i < Album.PageObjects.size(); ++i)
        if (Album.PageObjects[i]->Selected) action(*Album.PageObjects[i]);
}

// The reference's outer box, widened to its whole group.
Box ReferenceBox(const TAlbumObject& reference) {
    Box box{reference.OuterLeft, reference.OuterTop, reference.OuterLeft + reference.OuterWidth,
            reference.OuterTop + reference.OuterHeight};
    if (reference.GroupId < 0) return box;
    for (const auto& o : Album.PageObjects) {
        if (o->GroupId != reference.GroupId) continue;
        box.left = std::min(box.left, o->OuterLeft);
        box.top = std::min(box.top, o->OuterTop);
        box.right = std::max(box.right, o->OuterLeft + o->OuterWidth);
        box.bottom = std::max(box.bottom, o->OuterTop + o->OuterHeight);
    }
    return box;
}

void MarkGroup(int g) {
    for (auto& o : Album.PageObjects)
        if (o->GroupId == g) o->Mark = true;
}

// Moves every member of group g by (dx, dy) and marks them handled.
void MoveGroup(TEditScope& batch, int g, double dx, double dy) {
    for (auto& o : Album.PageObjects) {
        if (o->GroupId != g) continue;
        batch.MoveBy(*o, dx, dy);
        o->Mark = true;
    }
}

void MoveGroupAlong(TEditScope& batch, const Axis& axis, int g, double delta) {
    MoveGroup(batch, g, axis.down ? 0 : delta, axis.down ? delta : 0);
}

void MoveAlong(TEditScope& batch, const Axis& axis, TAlbumObject& o, double pos) {
    if (axis.down)
        batch.Relocate(o, std::nullopt, pos);
    else
        batch.Relocate(o, pos, std::nullopt);
}

// Left, Top, Right and Bottom Edge of the page: the selection moves as one
// block, unless its outer edge already lies beyond the content edge.
void PageEdge(TEditScope& batch, const Axis& axis, bool farEdge) {
    double shift = 0;
    if (!farEdge) {
        double a = 10000;
        ForSelected([&](TAlbumObject& o) { a = std::min(a, axis.Pos(o)); });
        if (a < axis.Start()) return;
        shift = axis.Start() - a;
    } else {
        double v = -1;
        ForSelected([&](TAlbumObject& o) { v = std::max(v, axis.Pos(o) + axis.Size(o)); });
        if (Round2(v) > axis.End()) return;
        shift = axis.End() - v;
    }
    ForSelected([&](TAlbumObject& o) { MoveAlong(batch, axis, o, axis.Pos(o) + shift); });
}

// Page Center: every unit on its own, so several units end up stacked.
void PageCentre(TEditScope& batch, const Axis& axis) {
    ForSelected([&](TAlbumObject& o) {
        if (batch.Relocated(o)) return;
        if (o.GroupId < 0) {
            MoveAlong(batch, axis, o, axis.Length() / 2 + axis.Start() - axis.Size(o) / 2);
        } else {
            const double target = (axis.Length() - axis.GroupSize(o.GroupId)) / 2 + axis.Start();
            MoveGroupAlong(batch, axis, o.GroupId, target - axis.GroupPos(o.GroupId));
        }
    });
}

// Each edge back to the grid line at or before it, counted from the content
// origin; groups are not kept together.
void SnapToGrid(TEditScope& batch, const Axis& axis) {
    const double g = Settings.GridSpacing;
    if (!(g > NoGridSpacing)) return;
    ForSelected([&](TAlbumObject& o) {
        const double steps = (axis.Pos(o) - axis.Start()) / g;
        // An edge on a grid line may come out a hair off it in binary.
        if (std::abs(steps - std::round(steps)) < 1e-9) return;
        const double f = Frac(steps);
        MoveAlong(batch, axis, o, Round2(axis.Pos(o) - f * g));
    });
}

// Equal gaps between the units, the outermost staying where they are.
void Distribute(TEditScope& batch, const Axis& axis, int units) {
    ShuffleObjects(axis.down ? 'V' : 'H');
    ClearFlags();
    if (units < 2) return;
    double sum = 0, low = 10000, high = -1;
    ForSelected([&](TAlbumObject& o) {
        if (o.Mark) return;
        double pos = axis.Pos(o), size = axis.Size(o);
        if (o.GroupId >= 0) {
            MarkGroup(o.GroupId);
            pos = axis.GroupPos(o.GroupId);
            size = axis.GroupSize(o.GroupId);
        }
        sum += size;
        low = std::min(low, pos);
        high = std::max(high, pos + size);
    });
    if (high - low - sum < 0) return;
    const double gap = Round2((high - low - sum) / (units - 1));
    double x = low;
    ForSelected([&](TAlbumObject& o) {
        if (batch.Relocated(o)) return;
        if (o.GroupId < 0) {
            MoveAlong(batch, axis, o, x);
            x += axis.Size(o) + gap;
        } else {
            const double size = axis.GroupSize(o.GroupId);
            MoveGroupAlong(batch, axis, o.GroupId, x - axis.GroupPos(o.GroupId));
            x += size + gap;
        }
    });
}

// The gap typed by the user: nothing on Cancel, a negative value for text
// that is no distance.
std::optional<double> AskGap(const std::string& caption, const std::string& prompt) {
    const auto text = InputBox(caption, prompt);
    if (!text) return std::nullopt;
    return ParseMM(*text, false, -1);
}

// The reference's far edge (right or bottom), its group widened; the
// reference and its group are marked so that they stay.
double ReferenceFarEdge(TAlbumObject& reference, const Axis& axis) {
    if (reference.GroupId < 0) {
        reference.Mark = true;
        return axis.Pos(reference) + axis.Size(reference);
    }
    MarkGroup(reference.GroupId);
    const Box box = ReferenceBox(reference);
    return axis.down ? box.bottom : box.right;
}

// Tiled spacing: the units one after another beyond the reference, each at
// the gap from the one before; the first that does not fit ends the row.
// Grouped spacing: every unit at the gap beyond the reference, all on the
// same edge; units that do not fit stay.
// Returns false when the gap was refused and the command ends unfinished.
bool Spacing(TEditScope& batch, const Axis& axis, TAlbumObject& reference, bool tiled) {
    ShuffleObjects(axis.down ? 'V' : 'H');
    ClearFlags();
    const auto gap =
        tiled ? AskGap("Tiling Gap", "Please enter the amount of space between tiled objects")
              : AskGap("Grouping Gap",
                       "Please enter the amount of space between the right edge of the reference "
                       "object and the left edge of the objects to group.");
    if (!gap) return true;
    if (*gap < 0) return false;
    double h = ReferenceFarEdge(reference, axis) + *gap;
    bool full = false;
    ForSelected([&](TAlbumObject& o) {
        if (full || o.Mark || batch.Relocated(o)) return;
        const bool grouped = o.GroupId >= 0;
        const double size = grouped ? axis.GroupSize(o.GroupId) : axis.Size(o);
        if (Round2(h + size) > axis.End()) {
            if (tiled)
                full = true;
            else if (grouped)
                MarkGroup(o.GroupId);
            return;
        }
        if (grouped)
            MoveGroupAlong(batch, axis, o.GroupId, h - axis.GroupPos(o.GroupId));
        else
            MoveAlong(batch, axis, o, h);
        o.Mark = true;
        if (tiled) h = *gap + h + size;
    });
    return true;
}

// Left, Center, Right (Top, Center, Bottom) on the reference box.
void ObjectAlign(TEditScope& batch, TAlbumObject& reference, int tag) {
    ClearFlags();
    const Box ref = ReferenceBox(reference);
    if (reference.GroupId >= 0)
        MarkGroup(reference.GroupId);
    else
        reference.Mark = true;
    const double cx = ref.left + (ref.right - ref.left) / 2;
    const double cy = ref.top + (ref.bottom - ref.top) / 2;
    ForSelected([&](TAlbumObject& o) {
        if (o.Mark) return;
        const bool grouped = o.GroupId >= 0;
        const double x = grouped ? GroupLeft(o.GroupId) : o.OuterLeft;
        const double y = grouped ? GroupTop(o.GroupId) : o.OuterTop;
        const double w = grouped ? GroupWidth(o.GroupId) : o.OuterWidth;
        const double h = grouped ? GroupHeight(o.GroupId) : o.OuterHeight;
        double nx = x, ny = y;
        switch (tag) {
        case atObjectLeft:
            nx = ref.left;
            break;
        case atObjectRight:
            nx = ref.right - w;
            break;
        case atObjectCentreH:
            nx = cx - w / 2;
            break;
        case atObjectTop:
            ny = ref.top;
            break;
        case atObjectBottom:
            ny = ref.bottom - h;
            break;
        case atObjectCentreV:
            ny = cy - h / 2;
            break;
        default:
            break;
        }
        if (grouped) MarkGroup(o.GroupId);
        if ((nx == x && ny == y) || !ObjectFits(nx, ny, w, h)) return;
        if (grouped) {
            MoveGroup(batch, o.GroupId, nx - x, ny - y);
        } else {
            batch.Relocate(o, nx, ny);
            o.Mark = true;
        }
    });
}

} // namespace

void ShuffleObjects(char direction) {
    if (Album.SelectedCount == 1) return;
    const Axis axis{direction == 'V'};
    ObjectList& objects = Album.PageObjects;
    // The places the selected objects hold, and the objects sorted by edge;
    // the stable sort keeps objects with equal edges in their order.
    std::vector<std::size_t> places;
    std::vector<std::unique_ptr<TAlbumObject>> selected;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]->Selected) continue;
        places.push_back(i);
        selected.push_back(std::move(objects[i]));
    }
    std::stable_sort(selected.begin(), selected.end(),
                     [&](const auto& a, const auto& b) { return axis.Pos(*a) < axis.Pos(*b); });
    for (std::size_t k = 0; k < places.size(); ++k) {
        TAlbumObject& o = *selected[k];
        // An object drawn in a new place of the stacking order is drawn again.
        if (static_cast<std::size_t>(o.ListIndex) != places[k]) o.Dirty = true;
        objects[places[k]] = std::move(selected[k]);
    }
    Album.RenumberObjects();
}

void tbAlign2Click(int tag) {
    if (Album.SelectedCount == 0) return;
    const int units = GetTotalGroups();
    TEditScope batch("Align");
    for (auto& o : Album.PageObjects)
        o->Dirty = o->Mark = false;
    TAlbumObject& reference = *SelectedReference();
    const Axis across{false}, down{true};

    switch (tag) {
    case atPageLeft:
        PageEdge(batch, across, false);
        break;
    case atPageRight:
        PageEdge(batch, across, true);
        break;
    case atPageTop:
        PageEdge(batch, down, false);
        break;
    case atPageBottom:
        PageEdge(batch, down, true);
        break;
    case atPageCentreH:
        PageCentre(batch, across);
        break;
    case atPageCentreV:
        PageCentre(batch, down);
        break;
    case atSnapH:
        SnapToGrid(batch, across);
        break;
    case atSnapV:
        SnapToGrid(batch, down);
        break;
    case atDistributeH:
        if (units > 2) Distribute(batch, across, units);
        break;
    case atDistributeV:
        if (Album.SelectedCount > 2) Distribute(batch, down, units);
        break;
    case atTiledH:
    case atTiledV:
    case atGroupedH:
    case atGroupedV:
        if (units > 1 && !Spacing(batch, tag < atObjectTop ? across : down, reference,
                                  tag == atTiledH || tag == atTiledV))
            return;
        break;
    case atObjectLeft:
    case atObjectCentreH:
    case atObjectRight:
    case atObjectTop:
    case atObjectCentreV:
    case atObjectBottom:
        if (units > 1) ObjectAlign(batch, reference, tag);
        break;
    default:
        break;
    }
}
