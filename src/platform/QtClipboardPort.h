#pragma once

#include "platform/ClipboardPort.h"

// The desktop's clipboard through the Qt application.
class QtClipboardPort final : public ClipboardPort {
public:
    std::optional<std::string> PlainText() override;
};
