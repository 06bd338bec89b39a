#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;
struct TMainMenus;
class TStatusPanels;

// The album-wide tools of the Album menu: adjusting picture links,
// searching the album's texts, and creating or deleting the image package.
class TToolCommands : public QObject {
    Q_OBJECT
public:
    // Adds the Album menu to `bar`, before the Help menu.
    TToolCommands(QWidget* window, QMenuBar* bar, const TMainMenus& menus,
                  TStatusPanels& statusBar);

    QAction* mmLinks;
    QAction* mmSearch;
    QAction* mmCreateI;
    QAction* mmRemoveI;

    void mmLinksClick();
    void mmSearchClick();
    void mmCreateIClick();
    void mmRemoveIClick();

    // Delete Image Package is offered exactly while the album has a package.
    void ShowPackageCommand(bool visible);

private:
    QWidget* window;
    TStatusPanels& statusBar;
};
