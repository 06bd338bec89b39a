#include "platform/ClipboardPort.h"

namespace {

// Without a window there is no clipboard to read.
class EmptyClipboard final : public ClipboardPort {
public:
    std::optional<std::string> PlainText() override { return std::nullopt; }
};

EmptyClipboard empty;
ClipboardPort* current = &empty;

} // namespace

void SetClipboardPort(ClipboardPort* clipboard) {
    current = clipboard ? clipboard : &empty;
}
ClipboardPort& CurrentClipboardPort() {
    return *current;
}
