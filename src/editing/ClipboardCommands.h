#pragma once

// Copy (Tag 0) or Cut (Tag 1) of the selected objects to the program's
// object clipboard; Cut then deletes them, which takes the undo step.
void mmCopyClick(int tag);

// Takes back the last change that took an undo snapshot.
void mmUndoClick();
