#include "editing/EditingState.h"

EditingState Editing;

void ResetEditingState() { Editing = EditingState{}; }
