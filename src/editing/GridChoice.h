#pragma once

#include <string>

// The pop-up that sets the grid spacing or the nudge step: "No Grid"
// (Tag 0, grid only), 1, 5, 10, 15, 20, 25 mm (Tags 1 to 6) and
// "Custom..." (Tag 100).
enum class GridTarget { Grid, Nudge };

constexpr int CustomGridTag = 100;

// The value of a fixed item; Tag 0 is the 0.1 mm that means no grid.
double GridItemValue(int tag);
// The Tag of the item to show checked for the target's current value:
// a fixed item of equal value, else "Custom...".
int CheckedGridItem(GridTarget target);

// Applies the chosen item to GridSpacing (and EnableGrid) or NudgeAmount.
// "Custom..." asks for a value between 0.1 and 50 mm; anything else, or
// Cancel, keeps the current value.
void DefineGridClick(GridTarget target, int tag);

// "5 mm." or "None" for the grid, the bare number for the nudge step.
std::string GridLabel();
std::string NudgeLabel();
