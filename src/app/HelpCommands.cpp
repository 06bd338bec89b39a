/*
 * Runs the Help menu's commands. Each document command joins the work directory with one of the
 * file-name constants below, checks that the file is there, and then either hands it to the
 * platform shell or shows it in a dialog. When that fails, it reports through InfoMessage that the
 * document is unavailable. The web-site and About commands need no file.
 */
#include "app/HelpCommands.h"

#include "app/Splash.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "dialogs/AboutBox.h"
#include "dialogs/KeyHelp.h"
#include "dialogs/WebSite.h"
#include "platform/Shell.h"

// The commands find these files only by these names in the work directory, so they must match the
// file names that RefreshHelpFiles copies there.
const char* const HelpFileName = "mountrix.pdf";
const char* const KeyRefFileName = "keyref.txt";
const char* const MouseRefFileName = "mouseref.txt";

namespace {

std::string InWorkDir(const std::string& workDir, const char* name) {
    return workDir + "/" + name;
}

} // namespace

// A missing manual is a failure too, not something left for the viewer to
// report (or not) after the program has moved on.
void mmHelpClick(const std::string& workDir) {
    const std::string path = InWorkDir(workDir, HelpFileName);
    // The existence test runs first, so OpenDocument is only reached for a file that is present; a
    // missing file and a failed open both give the same message.
    if (!FileExists(path) || !platform::CurrentShell().OpenDocument(path))
        InfoMessage("Mountrix is unable to open the help file.");
}

void mmKeysClick(const std::string& workDir, QWidget* parent) {
    // An empty result, whatever the reason the reference could not be read, ends the command with
    // a message and opens no dialog.
    const auto rows = ReadKeyReference(InWorkDir(workDir, KeyRefFileName));
    if (!rows) {
        InfoMessage("Sorry, no keyboard help is available.");
        return;
    }
    // The dialog is modal: exec blocks until the user closes it, and the dialog is destroyed when
    // the function returns.
    TKeyHelp help(*rows, parent);
    help.exec();
}

void mmMouseClick(const std::string& workDir) {
    const std::string path = InWorkDir(workDir, MouseRefFileName);
    if (!FileExists(path) || !platform::CurrentShell().OpenDocument(path))
        InfoMessage("Sorry, no mouse reference is available.");
}

void mmVisitClick() {
    VisitWebSite();
}

void mmAboutClick(QWidget* parent) {
    // The splash icon is rendered as a 64 by 64 pixmap for the box.
    TAboutBox about(TASplash::Icon().pixmap(64, 64), parent);
    about.exec();
}
