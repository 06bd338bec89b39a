/*
 * Opens the maker's web site in the user's browser and tells the user when there is no browser or
 * it cannot be launched.
 */
#include "dialogs/WebSite.h"

#include "core/UserPort.h"
#include "platform/Shell.h"

const char* const WebAddress = "https://mountrix.example.org/";

void VisitWebSite() {
    switch (platform::CurrentShell().OpenWebAddress(WebAddress)) {
    case platform::BrowserLaunch::Started:
        break;
    case platform::BrowserLaunch::NoBrowser:
        InfoMessage("You do not a valid Internet browser registered on your system.");
        break;
    case platform::BrowserLaunch::Failed:
        InfoMessage("Unable to launch your web browser application.");
        break;
    }
}
