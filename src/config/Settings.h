#pragma once

#include "core/Records.h"

// The settings of the running program: defaults for new objects and pages,
// the style lists and the common sizes. Start-up fills it from the settings
// file and the two data files; shutdown writes it back.
extern str_ini Settings;

// Back to what a start without a settings file gives; the style lists and
// the common sizes are empty until the data files are read.
void ResetSettings();

// A grid spacing of exactly 0.1 mm means that there is no grid.
constexpr double NoGridSpacing = 0.1;
