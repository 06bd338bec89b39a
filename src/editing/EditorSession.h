#pragma once

#include "core/Records.h"
#include "editing/EditHistory.h"
#include "editing/EditingState.h"
#include "editing/ObjectClipboard.h"
#include "editing/PageCopy.h"
#include "editing/Positioning.h"

#include <string>

// What one editing window keeps across its commands: the edit history of
// the open album, the object clipboard and the page copy, the reference
// object and kind locks, the positioning choices, and the stamp last read
// from Tallyra. The main window owns one and hands it to the commands
// through EditorWindow::Session; tests make their own. The clipboards, the
// choices and the stamp outlive an album: they serve the next one too.
class TEditorSession {
public:
    explicit TEditorSession(TEditHistory::Limits limits = TEditHistory::UsualLimits)
        : History(limits) {}

    TEditHistory History;
    TObjectClipboard Clipboard;
    TPageCopy PageCopy;
    EditingState Editing;
    TPositioning Positioning;
    str_Tallyra Tallyra;

    // Takes the last step back, or does the next one again, on the page it
    // was made on (the view goes there first); the view shows the result.
    // False when there is none or a page could not be written or read.
    bool Undo();
    bool Redo();

    // The name for a new page: one that neither the album nor a step of
    // the history uses.
    std::string NewPageName() const;
};

// The name for a new page: the current session's, or without one the page
// store's.
std::string UnusedPageName();
