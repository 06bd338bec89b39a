#pragma once

#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"
#include "render/PageView.h"

// An editor window that keeps an edit history, as the main window does, and
// shows the page in the test's page view once it has one.
struct SessionWindow : EditorWindow {
    TEditorSession session;
    TPageView* view = nullptr;
    TEditorSession* Session() override { return &session; }
    TPageView& PageView() override { return view ? *view : EditorWindow::PageView(); }
};

// The session of the window installed now, and its history.
inline TEditorSession& CurrentSession() {
    return *CurrentEditorWindow().Session();
}
inline TEditHistory& CurrentHistory() {
    return CurrentSession().History;
}
