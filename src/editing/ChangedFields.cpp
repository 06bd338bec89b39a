/*
 * Any is true when at least one of the 100 marks was set.
 */
#include "editing/ChangedFields.h"

#include <algorithm>

bool TChangedFields::Any() const {
    return std::any_of(marks.begin(), marks.end(), [](bool b) { return b; });
}
