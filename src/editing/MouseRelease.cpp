// What a release of the button does: applies the resize, placement, band or
// move in progress, or opens the context menu of a right click.

#include "config/Settings.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "document/ObjectKind.h"
#include "editing/ContentArea.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/Groups.h"
#include "editing/MouseEditor.h"
#include "editing/MouseEditorParts.h"
#include "editing/PageGeometry.h"
#include "editing/Selection.h"
#include "editing/Sizing.h"
#include "render/PageView.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace mouse_parts;

namespace {

// Gives the object the outer box `box`; a text object gets the font size
// whose text fills the box along its writing direction. False when no size
// fits, when a shape's frame would fall below its floor, or when the result
// reaches outside the content area.
bool ResizeTo(TAlbumObject& o, const RealRect& box) {
    const double width = Round2(box.Right - box.Left), height = Round2(box.Bottom - box.Top);
    o.SetOuterLeft(box.Left);
    o.SetOuterTop(box.Top);
    const SizingRule sizing = KindTraitsOf(o.Kind).Sizing;
    if (sizing == SizingRule::Text) {
        const int fontSize = ResizeTextObject(o, box);
        if (fontSize == 0) return false;
        str_textblob blob = o.TextBlob;
        blob.Size = fontSize;
        o.SetTextBlob(blob);
        FitTextObjectBox(o);
    } else {
        o.SetOuterWidth(width);
        o.SetOuterHeight(height);
        if (sizing == SizingRule::Frame &&
            (Round2(o.OuterWidth) != width || Round2(o.OuterHeight) != height))
            return false;
    }
    if (sizing == SizingRule::Line) {
        if (o.SubKind == lsVertical || o.SubKind == lsVerticalOpposite)
            o.SetOuterWidth(LineThickness);
        else
            o.SetOuterHeight(LineThickness);
    }
    o.Layout();
    return OuterBoxFits(o);
}
} // namespace

void TMouseEditor::ReleaseResize() {
    SetState(MouseState::Idle);
    SizingHandle = 0;
    CursorChanged = false;
    Window().SetPageCursor(crDefault);
    TAlbumObject* o = ActiveObjectOnPage() ? ActiveObject : nullptr;
    if (!o || EqualRealRect(DragRect, DragStartRect) || o->MoveLock) return;
    // The new size is tried on a copy first: an object that would reach
    // outside the content area keeps its old place and size.
    auto resized = TAlbumObject::Create(o->Kind);
    o->AssignTo(*resized);
    if (!ResizeTo(*resized, DragRect)) return;
    TEditScope scope("Resize");
    resized->AssignTo(*o);
}

void TMouseEditor::ReleasePlacing(bool additive) {
    SetState(MouseState::Idle);
    TAlbumObject* o = ActiveObjectOnPage() ? ActiveObject : nullptr;
    const double width = Round2(DragRect.Right - DragRect.Left),
                 height = Round2(DragRect.Bottom - DragRect.Top);
    // A line needs its length along its own direction; its thickness is set
    // below. A shape needs both sides.
    const bool line = o && o->Kind == okLine;
    const bool longEnough =
        line ? (tools.verticalLine ? height : width) >= 5 : width >= 5 && height >= 5;
    if (o && longEnough) {
        o->SetFrameLeft(DragRect.Left);
        o->SetFrameTop(DragRect.Top);
        o->SetFrameWidth(width);
        o->SetFrameHeight(height);
        if (line) SetLineDirection(*o);
        MoveInsideContent(*o);
    }
    if (!o || !longEnough || !OuterBoxFits(*o)) {
        DropPlacedObject();
        if (!additive) EndTool();
        return;
    }
    // The object waited undrawn at the end of the list; it joins the page
    // now, as one step.
    auto placed = std::move(Album.PageObjects.back());
    Album.PageObjects.pop_back();
    --Album.ObjectCount;
    {
        TEditScope scope("Place");
        CommitNew(std::move(placed));
    }
    if (!additive) EndTool();
}

// A new line lies along the tool's direction with the standard thickness.
void TMouseEditor::SetLineDirection(TAlbumObject& line) {
    if (tools.verticalLine) {
        line.SetSubKind(Settings.LineAlternate ? lsVerticalOpposite : lsVertical);
        line.SetFrameWidth(LineThickness);
    } else {
        line.SetSubKind(Settings.LineAlternate ? lsHorizontalOpposite : lsHorizontal);
        line.SetFrameHeight(LineThickness);
    }
}

// The band takes every object it encloses, and a group when it encloses
// any of its members (as a click on one member takes the group).
void TMouseEditor::ReleaseBand(bool additive) {
    SetState(MouseState::Idle);
    TEditScope scope("Select");
    ObjectList& objects = Album.PageObjects;
    std::set<int> groupsHit;
    std::vector<bool> hit(objects.size(), false);
    for (size_t i = 0; i < objects.size(); ++i) {
        const TAlbumObject& o = *objects[i];
        if (!FoundObject(view.Mapping(), BandRect, static_cast<int>(i)) || !NotLocked(o)) continue;
        hit[i] = true;
        if (o.GroupId >= 0) groupsHit.insert(o.GroupId);
    }
    // A group is wholly taken or wholly left, so its units never conflict.
    for (size_t i = 0; i < objects.size(); ++i) {
        TAlbumObject& o = *objects[i];
        const bool taken = hit[i] || (o.GroupId >= 0 && groupsHit.count(o.GroupId));
        if (taken && !o.Selected)
            SelectUnit(o);
        else if (!taken && o.Selected && !additive)
            DeselectUnit(o);
    }
    if (TAlbumObject* single = SingleSelected()) ActiveObject = single;
}

void TMouseEditor::ReleaseMove() {
    SetState(MouseState::Idle);
    if (EqualRealRect(DragRect, DragStartRect)) {
        TakeClickedUnitAlone();
        return;
    }
    ClickedUnit = nullptr;
    const double dx = DragRect.Left - DragStartRect.Left, dy = DragRect.Top - DragStartRect.Top;
    {
        TEditScope scope("Move", TEditScope::Reach::NamedObjects);
        for (auto& o : Album.PageObjects)
            if (o->Selected && !o->MoveLock) scope.MoveBy(*o, dx, dy);
    }
}

void TMouseEditor::TakeClickedUnitAlone() {
    TAlbumObject* clicked = std::exchange(ClickedUnit, nullptr);
    if (!clicked || !std::any_of(Album.PageObjects.begin(), Album.PageObjects.end(),
                                 [clicked](const auto& o) { return o.get() == clicked; }))
        return;
    {
        TEditScope scope("Select");
        DeselectOthers(clicked);
        SelectUnit(*clicked);
        SetReferenceObject(clicked);
    }
    if (Album.SelectedCount == 1) ActiveObject = clicked;
}

void TMouseEditor::RightRelease(WindowPoint p) {
    const bool menu = tools.press == MouseState::MenuPending;
    if (menu) SetState(MouseState::Idle);
    const platform::Point pixel = PagePixelAt(view.Mapping(), p);
    const int hit = FrontObjectAt(view.Mapping(), {pixel.x, pixel.y, pixel.x, pixel.y});
    if (hit >= 0) {
        TAlbumObject& o = *Album.PageObjects[static_cast<size_t>(hit)];
        if (!o.Selected) {
            TEditScope scope("Select");
            SelectUnit(o);
        }
        if (menu) {
            bool shapes = false, texts = false, horizontal = false, vertical = false;
            for (const auto& s : Album.PageObjects) {
                if (!s->Selected) continue;
                shapes = shapes || s->IsShape();
                texts = texts || s->Kind == okTextObject;
                const bool line = s->Kind == okLine,
                           upright = s->SubKind == lsVertical || s->SubKind == lsVerticalOpposite;
                horizontal = horizontal || (line && !upright);
                vertical = vertical || (line && upright);
            }
            const int classes = shapes + texts + horizontal + vertical;
            const int popup = classes >= 2               ? PopCombo
                              : (horizontal || vertical) ? PopLines
                              : shapes                   ? PopShape
                                                         : PopText;
            Window().ShowPopup(popup, p.X, p.Y);
        }
    } else if (menu) {
        Window().ShowPopup(PopPage, p.X, p.Y);
    }
}
