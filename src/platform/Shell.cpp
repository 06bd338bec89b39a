#include "platform/Shell.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

Shell* installed = nullptr;

// Whether the desktop has anything that opens web addresses: the same
// places Qt looks in on a desktop without its own services.
bool BrowserAvailable() {
    if (!QStandardPaths::findExecutable("xdg-open").isEmpty()) return true;
    for (const char* variable : {"DEFAULT_BROWSER", "BROWSER"})
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    return false;
}

} // namespace

bool QtShell::OpenDocument(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

BrowserLaunch QtShell::OpenWebAddress(const std::string& address) {
    if (!BrowserAvailable()) return BrowserLaunch::NoBrowser;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address))) ? BrowserLaunch::Started
                                                                            : BrowserLaunch::Failed;
}

void SetShell(Shell* shell) {
    installed = shell;
}

Shell& CurrentShell() {
    static QtShell desktop;
    return installed ? *installed : desktop;
}

} // namespace platform
