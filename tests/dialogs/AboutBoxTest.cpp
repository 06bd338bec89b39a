/*
 * Checks the about dialog's labels, default button and window flags. It also checks that its web
 * link and VisitWebSite both pass WebAddress to the recording shell, and that a missing or failing
 * browser is reported through the user port.
 */
#include "dialogs/AboutBox.h"

#include "ModalScript.h"
#include "dialogs/WebSite.h"
#include "support/RecordingShell.h"
#include "support/ScriptedUserPort.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// The version label must be exactly the build's project version, while Qt's runtime version and a
// licence mention only need to appear in some label.
TEST(AboutBox, ShowsTheProjectVersionQtAndTheLicence) {
    TAboutBox about{QPixmap(16, 16)};
    EXPECT_EQ(about.windowTitle(), "About Mountrix");
    EXPECT_EQ(Named<QLabel>(about, "lblVersion")->text(), "Version " MOUNTRIX_PROJECT_VERSION);
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>())
        texts << label->text();
    const QString all = texts.join('\n');
    EXPECT_TRUE(all.contains(qVersion())) << all.toStdString();
    EXPECT_TRUE(all.contains("License")) << all.toStdString();
    EXPECT_TRUE(Named<QPushButton>(about, "btOkay")->isDefault());
    // The window flags carry no close-button hint.
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(AboutBox, TheWebLinkStartsTheBrowserLikeTheMenuCommand) {
    ScriptedUserPort port;
    RecordingShell shell;
    TAboutBox about{QPixmap(16, 16)};
    // Emitting linkActivated directly has the same effect as clicking the link; a browser that
    // starts produces no message.
    emit Named<QLabel>(about, "lblWeb")->linkActivated(WebAddress);
    EXPECT_EQ(shell.addresses, std::vector<std::string>{WebAddress});
    EXPECT_TRUE(port.messages.empty());
}

TEST(WebSite, ABrowserThatIsMissingOrDoesNotStartIsReported) {
    struct Case {
        platform::BrowserLaunch launch;
        std::vector<std::string> messages;
    } cases[] = {
        {platform::BrowserLaunch::Started, {}},
        {platform::BrowserLaunch::NoBrowser,
         {"You do not a valid Internet browser registered on your system."}},
        {platform::BrowserLaunch::Failed, {"Unable to launch your web browser application."}},
    };
    // A fresh port and shell for each case keep messages and addresses from carrying over, and the
    // address is passed on even when the browser fails.
    for (const Case& c : cases) {
        ScriptedUserPort port;
        RecordingShell shell;
        shell.browser = c.launch;
        VisitWebSite();
        EXPECT_EQ(shell.addresses, std::vector<std::string>{WebAddress});
        EXPECT_EQ(port.messages, c.messages);
    }
}

} // namespace
