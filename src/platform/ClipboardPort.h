#pragma once

#include <optional>
#include <string>

// The system clipboard as the program reads it: plain text only. The
// window program installs the Qt clipboard; tests put their own text on a
// scripted one.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    // The clipboard's plain text (UTF-8), or nothing when it offers none.
    virtual std::optional<std::string> PlainText() = 0;
};

// Installs the clipboard; nullptr restores the one that is always empty.
void SetClipboardPort(ClipboardPort* clipboard);
ClipboardPort& CurrentClipboardPort();
