#pragma once

#include "dialogs/PreviewWindow.h"

class QLabel;
class QPushButton;

// The page preview: one page, two side by side, or a grid of pages. A
// click picks a page; a double click (or a click on the picked number)
// closes the window to go there.
class TPrevu : public TPreviewWindow {
    Q_OBJECT
public:
    // `mode` 0 one page, 1 side by side, 2 tiled (Settings.PreviewX x PreviewY).
    TPrevu(QWidget* parent, int mode, int firstPage);

    // Shows the window modally from `firstPage` on, with CurrentPage and the
    // loaded page as they were afterwards; the page picked, or -1. The current page's files must be
    // up to date.
    static int Run(QWidget* parent, int mode, int firstPage);

    // The page picked, or -1.
    int SelectedPage = -1;

protected:
    void Changed() override;
    void UpdateButtons() override;
    bool NavigationKey(int key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormMouseDown(int x, int y);
    void FormDblClick();
    void SizerClick();
    void UpdateCaption();

    int PreviewMode;
    // The controls are named after their members.
    QLabel* lblSel;
    QPushButton* Sizer;
    QPushButton* btPrevS;
    QPushButton* btNextS;
    QPushButton* btPrevP;
    QPushButton* btNextP;
    QPushButton* btExit;
};

// Keeps the editor's current page across a preview, which loads other
// pages, and loads that page again afterwards.
class PreviewSession {
public:
    PreviewSession();
    ~PreviewSession();
    PreviewSession(const PreviewSession&) = delete;
    PreviewSession& operator=(const PreviewSession&) = delete;

private:
    int page;
};
