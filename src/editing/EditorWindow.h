#pragma once

#include <string>

// What editing commands need of the window that shows the page. The editing
// layer has no widgets: the main window installs itself as the editor's
// window, and until then (headless tests, the command-line tool) every call
// does nothing.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;
    // Brings the menu items and buttons of a group ("CCP", "UNDO", "VISI",
    // "SCALE") in line with the state.
    virtual void UpdateMenuChecks(const std::string& /*group*/) {}
    // The position and size boxes of the status bar; all zero clears them.
    virtual void UpdateBoxSize(double /*x*/, double /*y*/, double /*width*/, double /*height*/) {}
    // Shows the page just loaded or rebuilt: metrics, borders, titles, view.
    virtual void ShowNewPage() {}
    // Sets or clears the album's modified mark (and what depends on it).
    virtual void SetAMod(bool /*modified*/) {}
    virtual void DrawThumb() {}
};

// Installs the window; nullptr restores the one that does nothing.
void SetEditorWindow(EditorWindow* window);
EditorWindow& CurrentEditorWindow();
