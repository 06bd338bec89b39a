#pragma once

#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"

// An editor window that keeps an edit history, as the main window does.
struct SessionWindow : EditorWindow {
    TEditorSession session;
    TEditorSession* Session() override { return &session; }
};

// The session of the window installed now, and its history.
inline TEditorSession& CurrentSession() {
    return *CurrentEditorWindow().Session();
}
inline TEditHistory& CurrentHistory() {
    return CurrentSession().History;
}
