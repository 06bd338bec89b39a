// What the page editor asks of the main window.

#include "app/EditCommands.h"
#include "app/MountrixWindow.h"
#include "app/PageViewport.h"
#include "dialogs/TextObjectDialog.h"

void TMountrix::SetPageCursor(int cursor) {
    editCommands->SetPageCursor(cursor);
}

void TMountrix::UpdateCoords(double x, double y) {
    viewport->UpdateCoords(x, y);
}

void TMountrix::ClearCoords() {
    viewport->ClearCoords();
}

void TMountrix::EraseRulerMarks() {
    viewport->EraseRulerMarks();
}

void TMountrix::UpdatePageHelp() {
    viewport->UpdatePageHelp();
    // Besides the help line, the edit commands show the current tool.
    editCommands->ShowTool();
}

void TMountrix::ZoomIO(bool zoomIn, double x, double y) {
    viewport->ZoomIO(zoomIn, QPointF(x, y));
}

// The four coordinates are not used; the edit commands' ShowFeedback takes none.
void TMountrix::ShowFeedback(int, int, int, int) {
    editCommands->ShowFeedback();
}

void TMountrix::ShowPopup(int popup, double x, double y) {
    editCommands->ShowPopup(popup, {x, y});
}

bool TMountrix::EditNewTextObject(TAlbumObject& object) {
    // The qualified name calls the free function, not this override, and passes the window along.
    return ::EditNewTextObject(object, this);
}
