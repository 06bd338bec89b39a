#pragma once

#include "document/ImagePackage.h"

#include <QString>

class TStatusPanels;

// A long page walk as the main window shows it: progress in the help
// panel of the status bar, pending events handled once per page so the
// window repaints and moves, and Esc noticed there as the request to
// cancel. Clicks, other keys and closing the window are held off while
// events are handled between pages, so no command starts in the middle of
// a walk; the questions a walk asks are modal and work as usual.
class TWalkProgress final : public PageWalkFeedback {
public:
    explicit TWalkProgress(TStatusPanels& statusBar);
    ~TWalkProgress() override;
    TWalkProgress(const TWalkProgress&) = delete;
    TWalkProgress& operator=(const TWalkProgress&) = delete;

    void ShowStatus(const std::string& text) override;
    void ProcessMessages() override;
    bool CancelRequested() const override { return cancelRequested; }
    void SuspendPainting(bool suspended) override;

private:
    TStatusPanels& statusBar;
    QString helpBefore; // the help panel's text, back when the walk ends
    bool paintingWas;
    bool cancelRequested = false;
};
