/*
 * Maps the items of the grid and nudge pop-up to spacing values and stores the chosen one in the
 * shared Settings. TargetValue hands back a reference to GridSpacing or NudgeAmount, so reading,
 * checking and writing for either target go through one place. DefineGridClick also keeps
 * EnableGrid in step with the grid spacing, and the label functions read Settings back.
 */
#include "editing/GridChoice.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "core/Rounding.h"
#include "core/UserPort.h"

namespace {

// The index is the item's Tag: 0 is the no-grid value and 1 to 6 are the fixed sizes.
constexpr double FixedValues[] = {NoGridSpacing, 1, 5, 10, 15, 20, 25};

double& TargetValue(GridTarget target) {
    return target == GridTarget::Grid ? Settings.GridSpacing : Settings.NudgeAmount;
}

} // namespace

double GridItemValue(int tag) {
    // Any Tag outside 0 to 6, CustomGridTag included, gives 0.
    return tag >= 0 && tag <= 6 ? FixedValues[tag] : 0;
}

int CheckedGridItem(GridTarget target) {
    const double value = TargetValue(target);
    // "No Grid" is not offered for the nudge step.
    for (int tag = target == GridTarget::Grid ? 0 : 1; tag <= 6; ++tag)
        if (FixedValues[tag] == value) return tag;
    // A value matching no offered item, such as 2.5, checks "Custom...".
    return CustomGridTag;
}

void DefineGridClick(GridTarget target, int tag) {
    // Starting from the current value means an unknown Tag, a Cancel or an out-of-range entry
    // writes the old value back unchanged.
    double value = TargetValue(target);
    if (tag >= 0 && tag <= 6) {
        value = FixedValues[tag];
    } else if (tag == CustomGridTag) {
        const auto text = InputBox(target == GridTarget::Grid ? "Custom Grid Size" : "Nudge Amount",
                                   "Please enter a value between 0.1 and 50");
        const auto typed = text ? ParseReal(*text) : std::nullopt;
        // The range check applies to the value after Round2, and that same rounded value is
        // stored.
        if (typed && Round2(*typed) >= 0.1 && Round2(*typed) <= 50) value = Round2(*typed);
    }
    TargetValue(target) = value;
    // Choosing "No Grid" turns the grid off; any other grid value turns it on.
    if (target == GridTarget::Grid) Settings.EnableGrid = value != NoGridSpacing;
}

std::string GridLabel() {
    return Settings.GridSpacing == NoGridSpacing ? "None"
                                                 : FormatReal(Settings.GridSpacing) + " mm.";
}

std::string NudgeLabel() {
    return FormatReal(Settings.NudgeAmount);
}
