#pragma once

#include <string>

class TPageView;

// The selection, drawing-order, group, lock and delete commands on the
// current page. Each redraws only what it changed.

void mmSelectAllClick(TPageView& view);
void mmSelectNoneClick(TPageView& view);
void mmInverseClick(TPageView& view);

// Drawing order of the one selected object; nothing when it is already at
// that end. No undo point.
void STOB4Click(TPageView& view);  // send to back
void BTOF4Click(TPageView& view);  // bring to front

// Groups the selection (more than one object) under a new number; ungroups
// the selected objects; Ungroup All also ungroups every other object of the
// page. No undo point.
void mmGroupClick(TPageView& view);
void mmUngroupClick(TPageView& view);
void mmUngroupAllClick(TPageView& view);

// What the Selection Locks dialog decided: seven class letters ('Y'
// locked) and whether the selection gets a selection lock (and a movement
// lock). The per-object locks are replaced as a whole; the selection ends.
struct LockChoice {
    std::string KindLocks = "NNNNNNN";
    bool LockSelected = false;
    bool LockMovement = false;
};
void ApplySelectionLocks(TPageView& view, const LockChoice& choice);

// Deletes the selected objects (after an undo point); also the second half
// of Cut.
void MP1DeleteClick(TPageView& view);
// "B" removes every page-border piece; other letters remove nothing.
void DeleteObjectType(TPageView& view, const std::string& type);
