#pragma once

#include "render/ViewMapping.h"

#include <string>
#include <vector>

class TAlbumObject;
class TEditScope;
class TEditorSession;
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
    // The current page's paper, margins or border changed (its borders and
    // titles are rebuilt already): the view lays the page out anew.
    virtual void PageLayoutChanged() {}
    // Sets or clears the album's modified mark (and what depends on it).
    virtual void SetAMod(bool /*modified*/) {}
    virtual void DrawThumb() {}
    // Redraws the thumbnail under these boxes of page millimetres only.
    virtual void DrawThumbParts(const std::vector<RealRect>& /*parts*/) {}
    // The page view whose buffer editing commands redraw into; headless,
    // one that shows nothing.
    virtual TPageView& PageView();
    // The session whose history records the edits; without one (the
    // command-line tool) edits are made but not recorded.
    virtual TEditorSession* Session() { return nullptr; }
    // Redraws the rulers at once (their origin follows BaseZeroAlign).
    virtual void ForceRulers() {}
    // Deselects every object of the current page (and erases its handles).
    virtual void DeselectAll() {}
    // Scrolls the view along one axis (dx, dy: -1, 0 or 1): one step, one
    // page, or to the start or end.
    enum class ScrollReach { Step, Page, End };
    virtual void ScrollViewBy(int /*dx*/, int /*dy*/, ScrollReach /*reach*/) {}

    // The page editor's needs.
    // The mouse cursor over the page: 0 the default, 1 to 13 the program's
    // own cursors (tool, mover, paste, import, zoom), or a sizing cursor.
    virtual void SetPageCursor(int /*cursor*/) {}
    // The pointer position in the status bar and on the rulers, or none.
    virtual void UpdateCoords(double /*x*/, double /*y*/) {}
    virtual void ClearCoords() {}
    // Takes the pointer's marks off the rulers; the status bar keeps its text.
    virtual void EraseRulerMarks() {}
    // The status bar's help line for the armed tool and the drag.
    virtual void UpdatePageHelp() {}
    // The zoom click modes: zoom in or out centred on the point.
    virtual void ZoomIO(bool /*zoomIn*/, double /*windowX*/, double /*windowY*/) {}
    // The inverted feedback outlines changed inside this rectangle of page
    // pixels.
    virtual void ShowFeedback(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
    // Opens one of the context menus (EditorPopup) at the window point.
    virtual void ShowPopup(int /*popup*/, double /*windowX*/, double /*windowY*/) {}
    // The text object dialog for a text object being placed: true when the
    // user chose OK (the object then holds the text and style chosen).
    // Without a window the object keeps the text it was given.
    virtual bool EditNewTextObject(TAlbumObject& /*object*/) { return true; }

private:
    friend class TEditScope;
    // The outermost edit scope open on this window: a scope opened while it
    // is open is part of it.
    TEditScope* openScope = nullptr;
};

// The sizing cursors that SetPageCursor takes besides the numbered ones.
enum SizingCursor { crSizeNWSE = 20, crSizeNESW, crSizeNS, crSizeWE };

// The context menus of the page.
enum EditorPopup { PopShape, PopText, PopLines, PopCombo, PopPage };

// Installs the window; nullptr restores the one that does nothing.
void SetEditorWindow(EditorWindow* window);
EditorWindow& CurrentEditorWindow();
// How the current window's page view maps the page.
ScreenMapping& EditorViewMapping();
