#pragma once

#include <optional>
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

    // The dialogs below answer "cancelled" unless a port brings them.

    // The small modal prompt with one entry field for numbers: the trimmed
    // text on OK, nothing on Escape or an empty entry.
    virtual std::optional<std::string> InputBox(const std::string& caption,
                                                const std::string& message);
    // The album password dialog: true when the user typed `storedPassword`
    // exactly and chose OK.
    virtual bool AskAlbumPassword(const std::string& storedPassword);
    // The save dialog for album files: the chosen path, or nothing.
    virtual std::optional<std::string> ChooseAlbumFileToSave(const std::string& folder,
                                                             const std::string& name);
    // The open dialog for album files, starting in `folder`: the chosen
    // path, or nothing.
    virtual std::optional<std::string> ChooseAlbumFileToOpen(const std::string& folder);
};

// Installs the port used by the free functions below; nullptr restores the
// console port (messages on stderr, every question answered No, every
// prompt cancelled).
void SetUserPort(UserPort* port);
UserPort& CurrentUserPort();

void InfoMessage(const std::string& text);
bool ConfirmYesNo(const std::string& text);
YesNoCancel ConfirmYesNoCancel(const std::string& text);
bool CtrlDown();
bool ShiftDown();

std::optional<std::string> InputBox(const std::string& caption, const std::string& message);
bool AskAlbumPassword(const std::string& storedPassword);
std::optional<std::string> ChooseAlbumFileToSave(const std::string& folder,
                                                 const std::string& name);
std::optional<std::string> ChooseAlbumFileToOpen(const std::string& folder);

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
