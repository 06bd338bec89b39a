#pragma once

#include "render/PrintJob.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The small window that shows which copy and page is being printed and
// lets the user cancel. It stays on top, has no close box, and is shown
// without being modal while the job runs.
class TPRD : public QDialog, public PrintProgress {
    Q_OBJECT
public:
    explicit TPRD(QWidget* parent = nullptr);

    // Creates the window, runs the job on `printer` and releases it.
    static void Run(platform::Printer& printer, const PrintJobValues& job, QWidget* parent);

    void JobStarted() override;
    void ShowMessage(const std::string& text) override;
    void ProcessMessages() override;
    bool Cancelled() const override { return cancelled; }
    void JobFinished() override;

protected:
    // Escape asks to cancel instead of closing the window.
    void reject() override;

private:
    // Asks whether to cancel; Yes stops the job before the next page.
    void btCancelClick();

    // The controls are named after their members.
    QLabel* lblMsg;
    QPushButton* btCancel;
    QPushButton* btX; // hidden: the job closes the window through it
    bool cancelled = false;
    bool running = false;
};
