#pragma once

#include "document/ObjectKind.h"

#include <span>

class QPainter;
class QWidget;
class TAlbumObject;
class TChangedFields;

// What the window offers for each kind of page object: its placement tools
// (tool box buttons and Object > New items) and the property dialog that
// edits it. What the document knows of a kind is in document/ObjectKind.h,
// how it is drawn in render/KindTable.cpp.

struct KindTool {
    int Tag = 0; // the tool's number: its button, its menu item (F3 + Tag) and its cursor
    int Kind = 0;
    bool Upright = false;         // the vertical line tool
    const char* MenuCaption = ""; // in Object > New
    const char* Hint = "";        // "tool tip|status text"
    const char* Noun = "";        // what the placement help places: "a rectangle"
    const char* MultipleName =
        ""; // "Multiple Rectangle Mode" while Shift is held; empty: no object sets
    void (*Glyph)(QPainter& painter) = nullptr; // the figure on the 18 x 18 button glyph
};

inline constexpr int KindToolCount = 8;

// Every placement tool, in Tag order.
std::span<const KindTool> KindTools();

// The tool that places `kind` (the vertical line tool when `upright`), or
// nothing for a tool mode that is not a kind (paste, import, zoom).
const KindTool* ToolFor(int kind, bool upright);

// Runs the property dialog of the object's kind on the scratch copy; true
// when it was closed with OK, `changed` then flagging the fields the user
// changed. `tag` 1 opens the shape dialog on its text page. False without a
// dialog for kinds that have none.
bool EditProperties(TAlbumObject& scratch, int tag, QWidget* owner, TChangedFields& changed);
