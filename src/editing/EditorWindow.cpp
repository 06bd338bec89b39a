/*
 * A do-nothing window stands in until one is installed, so CurrentEditorWindow always returns a
 * usable reference.
 */
#include "editing/EditorWindow.h"

#include "render/PageView.h"

namespace {
EditorWindow quietWindow;
EditorWindow* currentWindow = &quietWindow;
} // namespace

TPageView& EditorWindow::PageView() {
    // One static view is shared by every window that does not override PageView.
    static TPageView headless;
    return headless;
}

void SetEditorWindow(EditorWindow* window) {
    currentWindow = window ? window : &quietWindow;
}
EditorWindow& CurrentEditorWindow() {
    return *currentWindow;
}
ScreenMapping& EditorViewMapping() {
    return CurrentEditorWindow().PageView().Mapping();
}
