#pragma once

#include <string>

// The desktop's way of opening things: a document with the program the
// desktop associates with it, and a web address in the user's browser.
// Linux has no class registry to walk for the browser; the desktop's
// opener (xdg-open, or the browser named by $BROWSER) stands in for it.
// Tests install a shell that records the requests.
namespace platform {

enum class BrowserLaunch { Started, NoBrowser, Failed };

class Shell {
public:
    virtual ~Shell() = default;
    // False when the desktop cannot open the document.
    virtual bool OpenDocument(const std::string& path) = 0;
    virtual BrowserLaunch OpenWebAddress(const std::string& address) = 0;
};

// The desktop's shell through QDesktopServices.
class QtShell final : public Shell {
public:
    bool OpenDocument(const std::string& path) override;
    BrowserLaunch OpenWebAddress(const std::string& address) override;
};

// Installs the shell that CurrentShell() hands out; nullptr restores the
// desktop's.
void SetShell(Shell* shell);
Shell& CurrentShell();

} // namespace platform
