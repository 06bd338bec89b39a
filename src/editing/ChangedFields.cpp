#include "editing/ChangedFields.h"

#include <algorithm>

std::array<bool, 100> ChangedFields{};

void ClearChangedFields() {
    ChangedFields.fill(false);
}

bool AnyFieldChanged() {
    return std::any_of(ChangedFields.begin(), ChangedFields.end(), [](bool b) { return b; });
}
