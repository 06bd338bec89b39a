#pragma once

// Object > Arrange in Rows: the selected mounts laid out again in their
// reading order (top to bottom, then left to right) as balanced rows
// centred across the content area, from the top of the topmost one down,
// each row a group. A selected text object is a heading: it goes centred
// above the rows of the mounts that follow it. When the rows do not fit below that top the
// collector is asked whether the rest may go on a new page after this one; otherwise nothing moves.
void ArrangeInRows();

inline constexpr const char* SelectMountsMessage =
    "Please select the mounts to arrange in rows first.";
