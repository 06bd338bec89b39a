/*
 * Keeps the one current user port that every free function forwards to, starting with a console
 * port that prints messages to stderr and declines everything else. SetUserPort swaps the port
 * without taking ownership, so an installed port must stay alive while it is current.
 * TerminateApplication also sets a flag that TerminationRequested reports until
 * ResetTerminationRequest clears it.
 */
#include "core/UserPort.h"

#include <cstdio>

// The default dialogs answer as cancelled: no text, no password match, no file.
std::optional<std::string> UserPort::InputBox(const std::string&, const std::string&) {
    return std::nullopt;
}
bool UserPort::AskAlbumPassword(const std::string&) {
    return false;
}
std::optional<std::string> UserPort::ChooseAlbumFileToSave(const std::string&, const std::string&) {
    return std::nullopt;
}
std::optional<std::string> UserPort::ChooseAlbumFileToOpen(const std::string&) {
    return std::nullopt;
}

namespace {

class ConsolePort final : public UserPort {
public:
    void InfoMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    bool ConfirmYesNo(const std::string&) override { return false; }
    // The console answers a three-way question with Cancel, never Yes or No.
    YesNoCancel ConfirmYesNoCancel(const std::string&) override { return YesNoCancel::Cancel; }
    bool CtrlDown() override { return false; }
    bool ShiftDown() override { return false; }
    // Nothing to stop here; the free TerminateApplication still records the request in its flag.
    void TerminateApplication() override {}
};

ConsolePort consolePort;
UserPort* currentPort = &consolePort;
bool terminationRequested = false;

} // namespace

void SetUserPort(UserPort* port) {
    // Null falls back to the console port, so currentPort is never null and CurrentUserPort can
    // dereference it.
    currentPort = port ? port : &consolePort;
}
UserPort& CurrentUserPort() {
    return *currentPort;
}

void InfoMessage(const std::string& text) {
    currentPort->InfoMessage(text);
}
bool ConfirmYesNo(const std::string& text) {
    return currentPort->ConfirmYesNo(text);
}
YesNoCancel ConfirmYesNoCancel(const std::string& text) {
    return currentPort->ConfirmYesNoCancel(text);
}
bool CtrlDown() {
    return currentPort->CtrlDown();
}
bool ShiftDown() {
    return currentPort->ShiftDown();
}
std::optional<std::string> InputBox(const std::string& caption, const std::string& message) {
    return currentPort->InputBox(caption, message);
}
bool AskAlbumPassword(const std::string& storedPassword) {
    return currentPort->AskAlbumPassword(storedPassword);
}
std::optional<std::string> ChooseAlbumFileToSave(const std::string& folder,
                                                 const std::string& name) {
    return currentPort->ChooseAlbumFileToSave(folder, name);
}
std::optional<std::string> ChooseAlbumFileToOpen(const std::string& folder) {
    return currentPort->ChooseAlbumFileToOpen(folder);
}

void TerminateApplication() {
    // Set before the port is told, so the request is remembered whatever the port does with it.
    terminationRequested = true;
    currentPort->TerminateApplication();
}
bool TerminationRequested() {
    return terminationRequested;
}
void ResetTerminationRequest() {
    terminationRequested = false;
}
