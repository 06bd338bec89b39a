#include "core/UserPort.h"

#include <cstdio>

namespace {

class ConsolePort final : public UserPort {
public:
    void InfoMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool ConfirmYesNo(const std::string&) override { return false; }
    YesNoCancel ConfirmYesNoCancel(const std::string&) override { return YesNoCancel::Cancel; }
    bool CtrlDown() override { return false; }
    bool ShiftDown() override { return false; }
    void TerminateApplication() override {}
};

ConsolePort consolePort;
UserPort* currentPort = &consolePort;
bool terminationRequested = false;

}  // namespace

void SetUserPort(UserPort* port) { currentPort = port ? port : &consolePort; }
UserPort& CurrentUserPort() { return *currentPort; }

void InfoMessage(const std::string& text) { currentPort->InfoMessage(text); }
bool ConfirmYesNo(const std::string& text) { return currentPort->ConfirmYesNo(text); }
YesNoCancel ConfirmYesNoCancel(const std::string& text) { return currentPort->ConfirmYesNoCancel(text); }
bool CtrlDown() { return currentPort->CtrlDown(); }
bool ShiftDown() { return currentPort->ShiftDown(); }

void TerminateApplication() {
    terminationRequested = true;
    currentPort->TerminateApplication();
}
bool TerminationRequested() { return terminationRequested; }
void ResetTerminationRequest() { terminationRequested = false; }
