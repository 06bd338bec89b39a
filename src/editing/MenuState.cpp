/*
 * Turns the current editor state into the enabled and checked states of menu items and buttons.
 * CurrentMenuInputs takes a snapshot of the album, the session's clipboards and undo history, the
 * settings and the screen mapping. MenuStates then maps that snapshot and a group name to a list
 * of item states. MenuStates reads nothing but its arguments, and both structs compare with ==, so
 * a caller can compare one snapshot or result with the last.
 */
#include "editing/MenuState.h"

#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "document/AlbumState.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"

namespace {

// Each listed item gets the same value; Checked false marks it as an enabled state rather than a
// check mark.
void Enable(std::vector<MenuItemState>& out, std::initializer_list<const char*> items, bool on) {
    for (const char* item : items)
        out.push_back({item, false, on});
}

void Check(std::vector<MenuItemState>& out, const char* item, bool on) {
    out.push_back({item, true, on});
}

} // namespace

MenuInputs CurrentMenuInputs() {
    MenuInputs in;
    in.SelectedCount = Album.SelectedCount;
    in.ObjectCount = Album.ObjectCount;
    in.PageCount = Album.PageCount;
    in.CurrentPage = Album.CurrentPage;
    // With no session, the clipboard and undo fields keep their defaults of false.
    if (const TEditorSession* session = CurrentEditorWindow().Session()) {
        in.ObjectClipboardHeld = session->Clipboard.ObjectClipboardHeld;
        in.PageCopyHeld = session->PageCopy.PageCopyHeld;
        in.UndoAvailable = session->History.CanUndo();
        in.RedoAvailable = session->History.CanRedo();
    }
    in.AlbumModified = Album.AlbumModified;
    in.ToolBarVisible = Settings.ShowToolBar;
    in.ToolBoxVisible = Settings.ShowToolBox;
    // The rulers count as shown whenever this width is non-zero.
    in.RulerWidth = EditorViewMapping().RulerWidth;
    return in;
}

std::vector<MenuItemState> MenuStates(std::string_view group, const MenuInputs& in) {
    std::vector<MenuItemState> out;
    if (group == "UNDO") {
        Enable(out, {"tbUndo", "mmUndo"}, in.UndoAvailable);
        Enable(out, {"tbRedo", "mmRedo"}, in.RedoAvailable);
    } else if (group == "VISI") {
        Check(out, "miViewToolBar", in.ToolBarVisible);
        Check(out, "miViewToolBox", in.ToolBoxVisible);
        Check(out, "miViewRulers", in.RulerWidth != 0);
    } else if (group == "SCALE") {
        // CurrentMenuInputs never sets FitMode, so the caller must fill it in; any value other
        // than 1 or 2 leaves both items unchecked.
        Check(out, "ZoomerPage", in.FitMode == 1);
        Check(out, "ZoomerWidth", in.FitMode == 2);
    } else if (group == "CCP") {
        const bool any = in.SelectedCount > 0;
        // Group and Ungroup are both enabled only with at least two selected objects.
        Enable(out, {"mmGroup", "mmUngroup"}, in.SelectedCount >= 2);
        Enable(out, {"tbImage"}, any);
        Enable(out, {"mmSameW", "mmSameH"}, in.SelectedCount > 1);
        Enable(out, {"mmCut", "mmCopy", "tbCut", "tbCopy"}, any);
        Enable(out, {"mmPaste", "PPPO", "tbPaste"}, in.ObjectClipboardHeld);
        Enable(out,
               {"mmDelete", "mmProps", "tbProp", "Positioning1", "PageAlign1", "ObjectAlign1",
                "tbPos"},
               any);
        // Bring to Front and Send to Back need exactly one selected object.
        Enable(out, {"mmBringFront", "mmSendBack"}, in.SelectedCount == 1);
        Enable(out, {"mmPagePaste", "mmPPaste"}, in.PageCopyHeld);
        // Truncating needs a page to keep and one to cut off.
        Enable(out, {"mmSideBy", "mmChangePos", "mmGoto", "mmTrunc"}, in.PageCount > 1);
        // Tiled needs at least three pages.
        Enable(out, {"mmTiled"}, in.PageCount > 2);
        // First and Last follow Next and Previous.
        Enable(out, {"mmNext", "tbNextPage", "mmLast"}, in.CurrentPage < in.PageCount - 1);
        Enable(out, {"mmPrevious", "tbPrevPage", "mmFirst"}, in.CurrentPage > 0);
        Enable(out, {"mmPageClear"}, in.ObjectCount > 0);
        // Loading and saving the album set the modified mark themselves.
        Enable(out, {"Revert1"}, in.AlbumModified);
    }
    // A group name that is not recognised returns an empty list.
    return out;
}
