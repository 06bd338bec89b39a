#pragma once

#include <string>

class TPageView;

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
    // The page view that editing commands redraw into; none while no window
    // shows the page.
    virtual TPageView* EditorPageView() { return nullptr; }
    // Scrolls the view along one axis (dx, dy: -1, 0 or 1): one step, one
    // page, or to the start or end.
    enum class ScrollReach { Step, Page, End };
    virtual void ScrollViewBy(int /*dx*/, int /*dy*/, ScrollReach /*reach*/) {}
};

// Installs the window; nullptr restores the one that does nothing.
void SetEditorWindow(EditorWindow* window);
EditorWindow& CurrentEditorWindow();
