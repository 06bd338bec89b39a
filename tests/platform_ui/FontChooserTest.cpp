/*
 * Drives the Qt font chooser, which embeds a font dialog reached through Fonts() and reports the
 * picked font as a FontChoice. The tests check four things. The embedded dialog lays out inside
 * the chooser. Fields the user left alone come back exactly as preset, even when the family is
 * missing here. A foundry suffix is dropped from the family name. Escape rejects the whole
 * chooser.
 */
#include "platform_ui/QtFontChooser.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const FontChoice Preset{"Liberation Serif", 18, true, false, false, RGB(0, 0, 160)};

TEST(FontChooser, ShowsItsListsInsideTheWindowPresetWithTheFont) {
    QtFontChooser chooser(Preset, nullptr);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_TRUE(chooser.Fonts()->isVisible());
    // The embedded dialog must not be a separate top-level window, so its lists show inside the
    // chooser.
    EXPECT_FALSE(chooser.Fonts()->isWindow());
    EXPECT_GT(chooser.width(), 300);
    EXPECT_GT(chooser.height(), 200);
    // The family, style and size lists.
    EXPECT_GE(chooser.Fonts()->findChildren<QListView*>().size(), 3);
    EXPECT_EQ(chooser.Fonts()->currentFont().pointSize(), 18);
    EXPECT_TRUE(chooser.Fonts()->currentFont().bold());
    EXPECT_EQ(chooser.Choice(), Preset) << "OK at once changes nothing";
}

TEST(FontChooser, WhatTheUserLeftAloneComesBackAsGiven) {
    // A font this machine may lack shows as a stand-in, yet comes back by
    // its own name when only the size was changed.
    FontChoice missing = Preset;
    missing.Name = "Nonexistent Album Font";
    QtFontChooser chooser(missing, nullptr);
    QFont font = chooser.Fonts()->currentFont();
    font.setPointSize(24);
    // Only the size changes here, so Choice must still give the preset's name, flags and colour.
    chooser.Fonts()->setCurrentFont(font);
    FontChoice expected = missing;
    expected.Size = 24;
    EXPECT_EQ(chooser.Choice(), expected);

    font.setItalic(true);
    chooser.Fonts()->setCurrentFont(font);
    chooser.SetColor(RGB(200, 0, 0));
    expected.Italic = true;
    expected.Color = RGB(200, 0, 0);
    EXPECT_EQ(chooser.Choice(), expected);
}

TEST(FontChooser, AFamilyIsKeptWithoutItsFoundry) {
    // Families that two foundries make are listed as "Nimbus Roman [urw]".
    QString listed;
    // The last matching family is used, and the test skips on machines where no family carries a
    // foundry suffix.
    for (const QString& family : QFontDatabase::families())
        if (family.endsWith(']') && family.contains(" [")) listed = family;
    if (listed.isEmpty()) GTEST_SKIP() << "no family here is listed with its foundry";
    QtFontChooser chooser(Preset, nullptr);
    QFont font = chooser.Fonts()->currentFont();
    font.setFamily(listed);
    chooser.Fonts()->setCurrentFont(font);
    EXPECT_EQ(chooser.Choice().Name, listed.left(listed.lastIndexOf(" [")).toStdString());
}

TEST(FontChooser, EscapeInTheListsCancelsTheWholeDialog) {
    QtFontChooser chooser(Preset, nullptr);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    // The key goes to the embedded dialog, yet the chooser itself must end rejected and hidden.
    QTest::keyClick(chooser.Fonts(), Qt::Key_Escape);
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    EXPECT_FALSE(chooser.isVisible());
}

} // namespace
