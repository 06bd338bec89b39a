#pragma once

#include "core/UserPort.h"

#include <optional>
#include <string>

// The console as the user of mountrix-cli: messages go to stderr, every
// question is answered No (Cancel where offered), the album password is the
// one given on the command line.
class CliUserPort final : public UserPort {
public:
    explicit CliUserPort(std::optional<std::string> password) : password(std::move(password)) {}

    void InfoMessage(const std::string& text) override;
    bool ConfirmYesNo(const std::string&) override { return false; }
    YesNoCancel ConfirmYesNoCancel(const std::string&) override { return YesNoCancel::Cancel; }
    bool CtrlDown() override { return false; }
    bool ShiftDown() override { return false; }
    void TerminateApplication() override {}
    bool AskAlbumPassword(const std::string& storedPassword) override;

    // True after an album asked for a password that was not given or wrong.
    bool PasswordRefused() const { return refused; }
    bool PasswordGiven() const { return password.has_value(); }

private:
    std::optional<std::string> password;
    bool refused = false;
};
