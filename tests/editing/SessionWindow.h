#pragma once

#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"

// An editor window that keeps an edit history, as the main window does.
struct SessionWindow : EditorWindow {
    TEditorSession session;
    TEditorSession* Session() override { return &session; }
};

// The history of the window installed now.
inline TEditHistory& CurrentHistory() {
    return CurrentEditorWindow().Session()->History;
}
