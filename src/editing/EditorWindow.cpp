#include "editing/EditorWindow.h"

namespace {
EditorWindow quietWindow;
EditorWindow* currentWindow = &quietWindow;
}  // namespace

void SetEditorWindow(EditorWindow* window) { currentWindow = window ? window : &quietWindow; }
EditorWindow& CurrentEditorWindow() { return *currentWindow; }
