#pragma once

#include <QObject>
#include <memory>

class QMenu;
class QToolButton;
class QWidget;
struct TMainMenus;
class TToolBarPanel;

namespace platform {
class PrintService;
}

// The print and preview commands of the main window: Print, Print Preview
// and the page preview in its three modes, with the page preview's pop-up
// on the tool bar.
class TPrintCommands : public QObject {
    Q_OBJECT
public:
    // Uses the print service already installed (tests script one), else
    // installs the system printer's.
    TPrintCommands(QWidget* window, const TMainMenus& menus, TToolBarPanel& toolBar);
    ~TPrintCommands() override;

    void tbPrintClick();
    void mmPreviewClick();
    // `tag` 0 one page, 1 side by side, 2 tiled.
    void OnePage1Click(int tag);
    // The pop-up below the tool-bar button, its items enabled by page count.
    void tbOnePageMouseUp();

private:
    // Deselects, saves the page, runs `show` and goes to the page it
    // returns (or back to the page that was current).
    template <typename Show> void AroundPreview(Show show);

    QWidget* window;
    QToolButton* tbOnePage;
    QMenu* prevPop;
    std::unique_ptr<platform::PrintService> ownService;
};
