#pragma once

#include "core/DeviceMapping.h"
#include "platform/Canvas.h"

// The page border and the titles of the current page descriptor, kept as
// ordinary objects in PageObjects so they are drawn, stored and printed
// like every other object. The page metrics must be current.

// Creates the eight border pieces at the end of the list, places existing
// ones anew, or (border width 0) erases them from `pageBuffer` (mapped by
// `view`), marks what lay under them Dirty and removes them.
void MakeBorders(platform::Canvas& pageBuffer, const ScreenMapping& view);

// Creates, measures (on `pageBuffer`, mapped by `view`), places or removes
// one title object per title slot with text, then renumbers every object's
// ListIndex.
void MakeTitles(platform::Canvas& pageBuffer, const ScreenMapping& view);
