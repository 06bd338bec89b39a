#pragma once

#include "platform_ui/QtUserPort.h"

// The window program's port: the Qt message boxes, plus the program's own
// input box, the album password dialog and the album save dialog.
class AppUserPort : public QtUserPort {
public:
    // Also asks "Save changes to ALBUM?" with its own buttons while it lives.
    explicit AppUserPort(QWidget* owner);
    ~AppUserPort() override;
    std::optional<std::string> InputBox(const std::string& caption,
                                        const std::string& message) override;
    bool AskAlbumPassword(const std::string& storedPassword) override;
    std::optional<std::string> ChooseAlbumFileToSave(const std::string& folder,
                                                     const std::string& name) override;
    std::optional<std::string> ChooseAlbumFileToOpen(const std::string& folder) override;
};
