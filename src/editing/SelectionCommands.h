#pragma once

#include <string>

// The selection, drawing-order, group, lock and delete commands on the
// current page, each one edit (the selection alone is not recorded).

void mmSelectAllClick();
void mmSelectNoneClick();
void mmInverseClick();

// Drawing order of the one selected object; nothing when it is already at
// that end.
void STOB4Click(); // send to back
void BTOF4Click(); // bring to front

// Groups the selection (more than one object) under a new number; ungroups
// the selected objects; Ungroup All also ungroups every other object of the
// page.
void mmGroupClick();
void mmUngroupClick();
void mmUngroupAllClick();

// What the Selection Locks dialog decided: seven class letters ('Y'
// locked) and whether the selection gets a selection lock (and a movement
// lock). The per-object locks are replaced as a whole; the selection ends.
struct LockChoice {
    std::string KindLocks = "NNNNNNN";
    bool LockSelected = false;
    bool LockMovement = false;
};
void ApplySelectionLocks(const LockChoice& choice);

// Deletes the selected objects; also the second half
// of Cut.
void MP1DeleteClick();
// "B" removes every page-border piece; other letters remove nothing.
void DeleteObjectType(const std::string& type);
