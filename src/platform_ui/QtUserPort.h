#pragma once

#include "core/UserPort.h"

class QWidget;

// The user port of the window program: Qt message boxes owned by the main
// window, the keyboard state, the busy cursor and the end of the event loop.
class QtUserPort : public UserPort {
public:
    // `owner` carries the message boxes; without one they belong to the
    // active window.
    explicit QtUserPort(QWidget* owner = nullptr);

    void InfoMessage(const std::string& text) override;
    bool ConfirmYesNo(const std::string& text) override;
    YesNoCancel ConfirmYesNoCancel(const std::string& text) override;
    bool CtrlDown() override;
    bool ShiftDown() override;
    void TerminateApplication() override;
    void BeginBusyCursor() override;
    void EndBusyCursor() override;

protected:
    QWidget* owner;
};
