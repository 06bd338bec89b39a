#pragma once

#include "platform/ClipboardPort.h"

#include <optional>
#include <string>

// A clipboard for tests: holds the text a test puts on it (none at first).
// Installs itself for its lifetime.
class ScriptedClipboard final : public ClipboardPort {
public:
    ScriptedClipboard() { SetClipboardPort(this); }
    ~ScriptedClipboard() override { SetClipboardPort(nullptr); }

    std::optional<std::string> PlainText() override {
        ++reads;
        return text;
    }

    std::optional<std::string> text;
    int reads = 0;
};
