#pragma once

#include "dialogs/PreviewWindow.h"

#include <functional>

class QLabel;
class QPushButton;

// The print preview: one page at a time, the printer set-up and the print
// command at hand.
class TPPrev : public TPreviewWindow {
    Q_OBJECT
public:
    // `print` runs the print command (with its own print dialog).
    TPPrev(QWidget* parent, int firstPage, std::function<void()> print);

protected:
    void UpdateButtons() override;

private:
    void btSetupClick();
    void btPrintClick();

    // The controls are named after their members.
    QLabel* lblPage3;
    QPushButton* btPrev;
    QPushButton* btNext;
    QPushButton* btSetup;
    QPushButton* btPrint;
    QPushButton* btExit;
    std::function<void()> print;
};
