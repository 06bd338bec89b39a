#pragma once

// Copy (Tag 0) or Cut (Tag 1) of the selected objects to the object
// clipboard of the window's editor session; Cut then deletes them, one step
// of the edit history.
void mmCopyClick(int tag);

// Takes back the last step of the edit history, or does the step taken
// back last again.
void mmUndoClick();
void mmRedoClick();
