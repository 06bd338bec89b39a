#pragma once

// Nudge directions (the Tags of the nudge buttons and the Move menu):
// 1 up and left, 2 up, 3 up and right, 4 left, 5 right, 6 down and left,
// 7 down, 8 down and right.

// Moves the selected objects one nudge step (NudgeAmount) in direction
// `tag`, all or none: when any of them would leave the content area nothing
// moves. With nothing selected the four straight directions scroll the view
// instead: a page with Shift held, to the start or end with Ctrl, else one
// step.
void Nud1Click(int tag);
