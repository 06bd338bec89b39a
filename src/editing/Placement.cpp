// Placing new objects with the tools, object sets and pasting.

#include "config/Settings.h"
#include "core/Rounding.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "editing/ContentArea.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"
#include "editing/Groups.h"
#include "editing/MouseEditor.h"
#include "editing/PageEdits.h"
#include "editing/PageGeometry.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"

#include <cmath>
#include <map>
#include <set>

namespace {

EditorWindow& Window() {
    return CurrentEditorWindow();
}

constexpr int crPaste = 10;

// The object clipboard of the window's session when it holds objects.
const TObjectClipboard* HeldClipboard() {
    const TEditorSession* session = Window().Session();
    return session && session->Clipboard.ObjectClipboardHeld ? &session->Clipboard : nullptr;
}

// The cursor of a tool mode: the shape, text and line tools have their own.
int ToolCursor(int mode, bool verticalLine) {
    if (mode == okLine) return verticalLine ? 8 : 7;
    return mode + 1;
}

// A click on the very pixel where the copied objects' corner lay puts them
// back at that corner exactly, not at the millimetre the pixel stands for.
RealPoint PastePoint(const ScreenMapping& view, const TObjectClipboard& clip, WindowPoint p,
                     double x, double y) {
    const platform::Rect corner = RectFromRealRect(
        view, {clip.ClipboardLeft, clip.ClipboardTop, clip.ClipboardLeft, clip.ClipboardTop});
    if (static_cast<int>(std::floor(p.X)) == corner.Left) x = clip.ClipboardLeft;
    if (static_cast<int>(std::floor(p.Y)) == corner.Top) y = clip.ClipboardTop;
    return {x, y};
}

// Pasted groups stay groups of their own: each group of the clipboard gets
// a number no object of the page uses yet.
std::map<int, int> FreshGroupIds(const ObjectList& pasted) {
    std::set<int> used;
    for (const auto& o : Album.PageObjects)
        if (o->GroupId >= 0) used.insert(o->GroupId);
    std::map<int, int> fresh;
    int next = 0;
    for (const auto& o : pasted) {
        if (o->GroupId < 0 || fresh.count(o->GroupId)) continue;
        while (used.count(next))
            ++next;
        fresh[o->GroupId] = next;
        used.insert(next);
    }
    return fresh;
}

} // namespace

void TMouseEditor::tbSquareClick(int tag) {
    if (tag < 0 || tag > 7) return;
    tools.verticalLine = tag == 7;
    tools.mode = tag == 7 ? okLine : tag;
    ObjectSetMode = false;
    Window().SetPageCursor(ToolCursor(tools.mode, tools.verticalLine));
    Window().UpdatePageHelp();
}

void TMouseEditor::tbHSetClick(int tag) {
    const int mode = tools.mode;
    if (mode == tmNone) {
        InfoMessage("Please select a shape first then click this button.");
    } else if (IsShape(mode)) {
        if (Settings.PresizeShape[ShapeClassOf(mode)]) {
            ObjectSetMode = true;
            ObjectSetHorizontal = tag == 0;
        } else {
            InfoMessage("Object sets do not work unless you use presized shapes.");
        }
    } else {
        InfoMessage("Object sets only apply to shapes.");
    }
}

void TMouseEditor::mmPasteClick() {
    if (!HeldClipboard()) return;
    tools.mode = tmPaste;
    ObjectSetMode = false;
    Window().SetPageCursor(crPaste);
    Window().UpdatePageHelp();
}

void TMouseEditor::PlaceAt(WindowPoint p, bool additive) {
    const ScreenMapping& m = view.Mapping();
    const double px = AlignPixel(m, p.X, false), py = AlignPixel(m, p.Y, true);
    const int mode = tools.mode;
    if (mode == tmPaste) {
        EndTool();
        const TObjectClipboard* clip = HeldClipboard();
        if (!clip) return;
        const RealPoint at = PastePoint(m, *clip, p, px, py);
        TEditScope scope("Paste");
        PasteObjects(at.Y, at.X);
        return;
    }
    if (mode == tmImport) {
        PlaceImport(px, py);
        return;
    }
    const KindTraits& kind = KindTraitsOf(mode);
    if (kind.Placement == PlacementRule::None) return;
    auto object = TAlbumObject::Create(mode);
    if (mode == okLine) {
        object->SetBorderStyle(Settings.LineStyle);
        object->SetBorderColor(Settings.LineColor);
    }
    SetState(MouseState::Placing);
    DragStartRect = DragRect = {px, py, px, py};
    DragPoint = {px, py};
    ActiveObject = object.get();
    if (kind.Placement == PlacementRule::Click) {
        PlaceTextObject(std::move(object), additive);
        return;
    }
    object->SetFrameLeft(px);
    object->SetFrameTop(py);
    if (kind.Placement == PlacementRule::Presizable && Settings.PresizeShape[kind.ShapeClass]) {
        PlacePresized(std::move(object), additive);
        return;
    }
    // Drag-to-size: the object waits at the end of the list, undrawn, until
    // the release decides its size.
    object->SetListIndex(static_cast<int>(Album.PageObjects.size()));
    Album.PageObjects.push_back(std::move(object));
    ++Album.ObjectCount;
    Window().UpdateBoxSize(0, 0, 0, 0);
}

// A text object gets its text and style in the text object dialog, and the
// size its text measures (plus a tenth for the frame around it). The style
// chosen becomes the default of the next text object.
void TMouseEditor::PlaceTextObject(std::unique_ptr<TAlbumObject> object, bool additive) {
    TAlbumObject& o = *object;
    o.SetBlobText("<New Text Object>\t");
    SetState(MouseState::Idle);
    ActiveObject = nullptr;
    if (Window().EditNewTextObject(o) && !o.TextBlob.Text.empty()) {
        Settings.TextObject = o.TextBlob;
        Settings.TextObject.Text.clear();
        o.SetOuterLeft(DragStartRect.Left);
        o.SetOuterTop(DragStartRect.Top);
        FitTextObjectBox(o);
        TAlbumObject* placed = object.get();
        TEditScope scope("Place");
        if (CommitNew(std::move(object))) ActiveObject = placed;
    }
    if (!additive) EndTool();
}

void TMouseEditor::PlacePresized(std::unique_ptr<TAlbumObject> object, bool additive) {
    const int c = ShapeClassOf(object->Kind);
    object->SetFrameWidth(Settings.DefaultWidth[c]);
    object->SetFrameHeight(Settings.DefaultHeight[c]);
    SetState(MouseState::Idle);
    ActiveObject = nullptr;
    TAlbumObject* placed = object.get();
    {
        TEditScope scope(ObjectSetMode ? "Place Object Set" : "Place");
        if (CommitNew(std::move(object))) {
            ActiveObject = placed;
            if (ObjectSetMode) AddObjectSet(placed);
        }
    }
    if (!additive) EndTool();
}

// Copies of the first object in a row to the right or a column downwards,
// at the object-set gap, as long as another copy fits.
void TMouseEditor::AddObjectSet(TAlbumObject* first) {
    TAlbumObject* prev = first;
    for (;;) {
        double left = prev->OuterLeft, top = prev->OuterTop;
        if (ObjectSetHorizontal) {
            left = prev->OuterLeft + prev->OuterWidth + Settings.OS_Horizontal;
            if (ContentRight() < Round2(left + prev->OuterWidth)) return;
        } else {
            top = prev->OuterTop + prev->OuterHeight + Settings.OS_Vertical;
            if (ContentBottom() < Round2(top + prev->OuterHeight)) return;
        }
        auto copy = TAlbumObject::Create(prev->Kind);
        prev->AssignTo(*copy);
        copy->SetOuterLeft(left);
        copy->SetOuterTop(top);
        TAlbumObject* next = copy.get();
        if (!CommitNew(std::move(copy))) return;
        prev = next;
    }
}

// Adds a new object, selected, when its outer box fits the content area
// (the caller's edit scope draws it). An object that does not fit is
// dropped silently.
bool TMouseEditor::CommitNew(std::unique_ptr<TAlbumObject> object) {
    if (!OuterBoxFits(*object)) return false;
    TAlbumObject& o = *object;
    o.SetListIndex(static_cast<int>(Album.PageObjects.size()));
    Album.PageObjects.push_back(std::move(object));
    ++Album.ObjectCount;
    o.SetSelected(true);
    if (Album.SelectedCount == 1) SetReferenceObject(&o);
    return true;
}

void TMouseEditor::PasteObjects(double y, double x) {
    ClearFlags();
    const TObjectClipboard* held = HeldClipboard();
    if (!held || held->ClipboardObjects.empty()) return;
    const TObjectClipboard& clip = *held;
    TAlbumObject* last = nullptr;
    const std::map<int, int> groupIds = FreshGroupIds(clip.ClipboardObjects);
    for (const auto& source : clip.ClipboardObjects) {
        const double left = x - clip.ClipboardLeft + source->OuterLeft;
        const double top = y - clip.ClipboardTop + source->OuterTop;
        if (!ObjectFits(left, top, source->OuterWidth, source->OuterHeight)) continue;
        auto copy = TAlbumObject::Create(source->Kind);
        source->AssignTo(*copy);
        TAlbumObject& o = *copy;
        if (o.GroupId >= 0) o.SetGroupId(groupIds.at(o.GroupId));
        o.SetListIndex(static_cast<int>(Album.PageObjects.size()));
        Album.PageObjects.push_back(std::move(copy));
        ++Album.ObjectCount;
        o.SetOuterLeft(left);
        o.SetOuterTop(top);
        o.SetSelected(true);
        last = &o;
    }
    if (Album.SelectedCount == 1 && last) SetReferenceObject(last);
}
