#pragma once

#include <string>

enum class YesNoCancel { Yes, No, Cancel };

// Everything the program asks of the person at the screen and of the
// application as a whole. The window program installs the Qt port, the
// command-line tool a console port, and tests a scripted one.
class UserPort {
public:
    virtual ~UserPort() = default;
    // "Mountrix Message", information icon, OK.
    virtual void InfoMessage(const std::string& text) = 0;
    // "Mountrix Confirmation", question icon, Yes and No.
    virtual bool ConfirmYesNo(const std::string& text) = 0;
    // Same caption and icon with Yes, No and Cancel.
    virtual YesNoCancel ConfirmYesNoCancel(const std::string& text) = 0;
    virtual bool CtrlDown() = 0;
    virtual bool ShiftDown() = 0;
    // Ends the message loop as soon as it runs (or at once when it does).
    virtual void TerminateApplication() = 0;
    // The hourglass while long file work runs; calls nest.
    virtual void BeginBusyCursor() {}
    virtual void EndBusyCursor() {}
};

// Installs the port used by the free functions below; nullptr restores the
// console port (messages on stderr, every question answered No).
void SetUserPort(UserPort* port);
UserPort& CurrentUserPort();

void InfoMessage(const std::string& text);
bool ConfirmYesNo(const std::string& text);
YesNoCancel ConfirmYesNoCancel(const std::string& text);
bool CtrlDown();
bool ShiftDown();

// Asks the application to end and remembers that it was asked, so that a
// start-up sequence can skip its remaining steps.
void TerminateApplication();
bool TerminationRequested();
void ResetTerminationRequest();

// Shows the busy cursor for the lifetime of the object.
class BusyCursor {
public:
    BusyCursor() { CurrentUserPort().BeginBusyCursor(); }
    ~BusyCursor() { CurrentUserPort().EndBusyCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
