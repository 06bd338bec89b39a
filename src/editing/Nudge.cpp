/*
 * Moves the selected objects by one nudge step in the direction a tag names, or scrolls the view
 * when nothing is selected. StepX and StepY turn a tag into -1, 0 or 1 for each axis. Nud1Click
 * first checks every selected object's moved position against the content area, then moves them
 * all inside one edit scope.
 */
#include "editing/Nudge.h"

#include "config/Settings.h"
#include "core/Rounding.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "editing/ContentArea.h"
#include "editing/EditScope.h"
#include "editing/EditorWindow.h"
#include "editing/PageGeometry.h"

namespace {

// Tags 1, 4 and 6 give -1 and tags 3, 5 and 8 give 1. For example, tag 6 gives x -1 and y +1,
// which is down and left.
int StepX(int tag) {
    return tag == 1 || tag == 4 || tag == 6 ? -1 : tag == 3 || tag == 5 || tag == 8 ? 1 : 0;
}
int StepY(int tag) {
    return tag >= 1 && tag <= 3 ? -1 : tag >= 6 && tag <= 8 ? 1 : 0;
}

// Only the four straight tags scroll; a diagonal tag returns here and does nothing.
void ScrollInstead(int tag) {
    if (tag != 2 && tag != 4 && tag != 5 && tag != 7) return;
    using Reach = EditorWindow::ScrollReach;
    const Reach reach = ShiftDown() ? Reach::Page : CtrlDown() ? Reach::End : Reach::Step;
    CurrentEditorWindow().ScrollViewBy(StepX(tag), StepY(tag), reach);
}

} // namespace

void Nud1Click(int tag) {
    if (Album.SelectedCount == 0) {
        ScrollInstead(tag);
        return;
    }
    // For example, tag 4 with a NudgeAmount of 2 gives dx -2 and dy 0.
    const double dx = StepX(tag) * Settings.NudgeAmount;
    const double dy = StepY(tag) * Settings.NudgeAmount;
    // Positions are compared as they would be stored, in hundredths.
    for (const auto& o : Album.PageObjects) {
        if (!o->Selected) continue;
        const double left = Round2(o->OuterLeft + dx), top = Round2(o->OuterTop + dy);
        // One object that does not fit returns before the scope opens, so nothing moves and no
        // step is recorded.
        if (!ObjectFits(left, top, o->OuterWidth, o->OuterHeight)) return;
    }
    TEditScope batch("Nudge", TEditScope::Reach::NamedObjects);
    batch.JoinRun("Nudge");
    for (auto& o : Album.PageObjects)
        if (o->Selected) batch.MoveBy(*o, dx, dy);
}
