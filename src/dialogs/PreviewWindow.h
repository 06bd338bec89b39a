#pragma once

#include "dialogs/PreviewArea.h"
#include "render/PreviewGrid.h"

#include <QDialog>

class QBoxLayout;
class QLineEdit;

// What the two preview windows share: the maximised modal window, the cell
// area, the page number entry and the page stepping by keys.
class TPreviewWindow : public QDialog {
    Q_OBJECT
public:
    TPreviewWindow(QWidget* parent, bool gaps, int firstPage);

    TPreviewArea* Area() const { return area; }
    // Shows the window over the whole screen, maximised, and waits for it.
    int ExecMaximised();

protected:
    // The page number entry, named after its member.
    QLineEdit* ebPage;
    PreviewPages Pages;

    // Takes the number typed in ebPage (Enter).
    void ebPageEnter();
    // One navigation step; repaints when the first page changed.
    void Step(bool (PreviewPages::*step)());
    // The panel of buttons: above the cells or below them.
    QBoxLayout* Panel() const { return panel; }
    void PlacePanel(bool onTop);
    // The grid the cells are laid out in, and what follows a change.
    void SetGrid(int columns, int rows);
    virtual void Changed();
    virtual void UpdateButtons() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Page Up/Down, Home, End and the arrows; true when the key is one.
    virtual bool NavigationKey(int key);

private:
    TPreviewArea* area;
    QBoxLayout* panel;
};
