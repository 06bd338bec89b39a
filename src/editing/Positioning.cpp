/*
 * Drives a positioning dialog through a working copy of one object. InitStuff widens that copy's
 * frame and outer box to cover the object's whole group. Display reports its edges relative to an
 * origin, and the Edit methods change the copy or the offsets. Trial moves the selected units and
 * checks each one against the content area, then puts every saved position back. Apply performs
 * the same moves inside one edit scope. Mark flags the group members that a move touched until
 * those two methods clear it.
 */
#include "editing/Positioning.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/PageEdits.h"
#include "editing/PropertyEdit.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

struct Box {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

Box OuterOf(const TAlbumObject& o) {
    return {o.OuterLeft, o.OuterTop, o.OuterLeft + o.OuterWidth, o.OuterTop + o.OuterHeight};
}
Box FrameOf(const TAlbumObject& o) {
    return {o.FrameLeft, o.FrameTop, o.FrameLeft + o.FrameWidth, o.FrameTop + o.FrameHeight};
}

Box Union(const Box& a, const Box& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The box of a unit: the object itself, or every object of its group.
template <typename BoxOf> Box UnitBox(const TAlbumObject& object, BoxOf boxOf) {
    if (object.GroupId < 0) return boxOf(object);
    // The box starts inverted so that Union with the first member's box simply takes that box.
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const auto& member : Album.PageObjects)
        if (member->GroupId == object.GroupId) box = Union(box, boxOf(*member));
    return box;
}

std::unique_ptr<TAlbumObject> CopyOf(const TAlbumObject& source) {
    auto copy = TAlbumObject::Create(source.Kind);
    source.AssignTo(*copy);
    return copy;
}

} // namespace

TPositioning::TPositioning() = default;
TPositioning::~TPositioning() = default;

double TPositioning::OriginX() {
    // With BaseZeroAlign, positions count from the content area's corner rather than the paper's.
    return Settings.BaseZeroAlign ? Album.ContentLeft : 0;
}
double TPositioning::OriginY() {
    return Settings.BaseZeroAlign ? Album.ContentTop : 0;
}

void TPositioning::InitStuff(const TAlbumObject& source) {
    working = CopyOf(source);
    ApplyH = ApplyV = ApplyOX = ApplyOY = false;
    const Box outer = UnitBox(source, OuterOf);
    const Box frame = UnitBox(source, FrameOf);
    TAlbumObject& w = *working;
    // The working copy takes the group's bounding boxes, so a whole group is edited as one object
    // of that size; resetCopy keeps this widened state for Reset.
    w.SetFrameLeft(frame.Left);
    w.SetFrameTop(frame.Top);
    w.SetFrameWidth(frame.Right - frame.Left);
    w.SetFrameHeight(frame.Bottom - frame.Top);
    w.SetOuterLeft(outer.Left);
    w.SetOuterTop(outer.Top);
    w.SetOuterHeight(outer.Bottom - outer.Top);
    w.SetOuterWidth(outer.Right - outer.Left);
    resetCopy = CopyOf(w);
}

PositionDisplay TPositioning::Display() const {
    PositionDisplay d;
    if (!working) return d;
    const TAlbumObject& w = *working;
    const double left = Inside ? w.FrameLeft : w.OuterLeft;
    const double top = Inside ? w.FrameTop : w.OuterTop;
    const double width = Inside ? w.FrameWidth : w.OuterWidth;
    const double height = Inside ? w.FrameHeight : w.OuterHeight;
    const double cx = OriginX(), cy = OriginY();
    // The chosen edge is shown: outer left 20, width 30, origin 10 and the right edge give 20 + 30
    // - 10 = 40.
    d.H = Round2(LeftEdge ? left - cx : left + width - cx);
    d.V = Round2(TopEdge ? top - cy : top + height - cy);
    d.Left = Round2((ApplyOX ? OffsetX : 0) + left - cx);
    d.Top = Round2((ApplyOY ? OffsetY : 0) + top - cy);
    d.Width = Round2(width);
    d.Height = Round2(height);
    return d;
}

void TPositioning::EditH(const std::string& text) {
    if (!working) return;
    TAlbumObject& w = *working;
    // Unparsable text keeps the shown value. The origin is added back to get a page position, and
    // a right or bottom edge is turned into a left or top by subtracting the size.
    const double v = ParseTypedMM(text, false).value_or(Display().H) + OriginX();
    if (Inside)
        w.SetFrameLeft(LeftEdge ? v : v - w.FrameWidth);
    else
        w.SetOuterLeft(LeftEdge ? v : v - w.OuterWidth);
    w.Layout();
}

void TPositioning::EditV(const std::string& text) {
    if (!working) return;
    TAlbumObject& w = *working;
    const double v = ParseTypedMM(text, false).value_or(Display().V) + OriginY();
    if (Inside)
        w.SetFrameTop(TopEdge ? v : v - w.FrameHeight);
    else
        w.SetOuterTop(TopEdge ? v : v - w.OuterHeight);
    w.Layout();
}

void TPositioning::EditOX(const std::string& text) {
    // Offsets may be negative; unparsable text leaves them as they were.
    OffsetX = ParseTypedMM(text, true).value_or(OffsetX);
}
void TPositioning::EditOY(const std::string& text) {
    OffsetY = ParseTypedMM(text, true).value_or(OffsetY);
}

void TPositioning::Reset() {
    if (working && resetCopy) resetCopy->AssignTo(*working);
}

// Every selection unit gets the working object's chosen outer edges; a
// group moves as a block, once.
void TPositioning::MoveUnits() {
    const Box target = OuterOf(*working);
    std::set<int> movedGroups;
    for (auto& object : Album.PageObjects) {
        if (!object->Selected) continue;
        // Skipping groups already moved keeps a group with several selected members from moving
        // more than once.
        if (object->GroupId >= 0 && movedGroups.count(object->GroupId)) continue;
        const Box unit = UnitBox(*object, OuterOf);
        double dx = 0, dy = 0;
        // Only the enabled axes move, lining up the unit's chosen edge with the working box: a
        // target left of 50 and a unit left of 30 give dx = 20 for every member.
        if (ApplyH) dx = LeftEdge ? target.Left - unit.Left : target.Right - unit.Right;
        if (ApplyV) dy = TopEdge ? target.Top - unit.Top : target.Bottom - unit.Bottom;
        auto move = [&](TAlbumObject& o) {
            o.SetOuterLeft(o.OuterLeft + dx);
            o.SetOuterTop(o.OuterTop + dy);
        };
        if (object->GroupId < 0) {
            move(*object);
            continue;
        }
        movedGroups.insert(object->GroupId);
        for (auto& member : Album.PageObjects) {
            if (member->GroupId != object->GroupId) continue;
            // Unselected group members move too, and Mark records that they did.
            member->Mark = true;
            move(*member);
        }
    }
}

bool TPositioning::MoveByOffsets(bool check) {
    for (auto& object : Album.PageObjects) {
        if (!object->Selected) continue;
        if (ApplyOX) object->SetOuterLeft(object->OuterLeft + OffsetX);
        if (ApplyOY) object->SetOuterTop(object->OuterTop + OffsetY);
        // With the check on, the first object outside stops the loop and leaves later objects
        // unmoved; Trial restores every object anyway.
        if (check && !OuterBoxFits(*object)) return false;
    }
    return true;
}

bool TPositioning::Trial() {
    if (!working) return false;
    struct Place {
        double FrameLeft, FrameTop, OuterLeft, OuterTop;
    };
    std::vector<Place> kept;
    // Both the frame and outer corners of every object are saved so that each move can be undone.
    for (const auto& o : Album.PageObjects)
        kept.push_back({o->FrameLeft, o->FrameTop, o->OuterLeft, o->OuterTop});
    MoveUnits();
    const bool fits = MoveByOffsets(true);
    // Positions are restored by index, so the object list must not change in between.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        TAlbumObject& o = *Album.PageObjects[i];
        o.SetFrameLeft(kept[i].FrameLeft);
        o.SetFrameTop(kept[i].FrameTop);
        o.SetOuterLeft(kept[i].OuterLeft);
        o.SetOuterTop(kept[i].OuterTop);
        o.Mark = false;
    }
    return fits;
}

void TPositioning::Apply() {
    if (!working) return;
    TEditScope scope("Position");
    MoveUnits();
    // No fit check is made here, so each selected object moves whether or not it fits.
    MoveByOffsets(false);
    for (auto& object : Album.PageObjects)
        object->Mark = false;
}
