#include "MainWindowFixture.h"
#include "app/Cursors.h"
#include "app/ScrollPanel.h"
#include "app/Splash.h"
#include "app/StatusPanels.h"
#include "core/TextFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

namespace {

TEST(Splash, AClickSpaceOrEnterEndsIt) {
    int dismissed = 0;
    TASplash splash([&] { ++dismissed; });
    EXPECT_EQ(splash.size(), QSize(502, 303));
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&splash, &press);
    }
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&splash, &other);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&splash, &click);
    EXPECT_EQ(dismissed, 4);
    // The picture is drawn, not empty.
    const QImage picture = TASplash::Picture();
    EXPECT_NE(picture.pixel(20, 20), picture.pixel(400, 150));
}

// The wait ends when the timer runs out, or at once on a key.
TEST(Splash, WaitsForItsTimerOrTheUser) {
    QTimer timer;
    QElapsedTimer clock;
    clock.start();
    TASplash::ShowAndWait(timer, 200);
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_FALSE(timer.isActive());

    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* splash = qobject_cast<TASplash*>(w)) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
                QApplication::sendEvent(splash, &press);
            }
    });
    clock.restart();
    TASplash::ShowAndWait(timer, 60000);
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_FALSE(timer.isActive());
}

// A held scroll button repeats until the mouse button is released, also
// while the pointer is off it; the free area pages toward its half.
TEST(ScrollPanel, AHeldButtonRepeatsUntilReleasedWhereverThePointerGoes) {
    TScrollPanel panel(Qt::Horizontal, nullptr);
    panel.resize(400, TScrollPanel::ButtonSize);
    panel.show();
    std::vector<ScrollCommand> pressed;
    int released = 0;
    QObject::connect(&panel, &TScrollPanel::StepPressed,
                     [&](ScrollCommand c) { pressed.push_back(c); });
    QObject::connect(&panel, &TScrollPanel::Released, [&] { ++released; });
    QToolButton* right = nullptr;
    for (auto* b : panel.findChildren<QToolButton*>())
        if (b->toolTip() == "Scroll right") right = b;
    ASSERT_NE(right, nullptr);
    auto mouse = [](QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    mouse(right, QEvent::MouseButtonPress, {8, 8}, Qt::LeftButton);
    mouse(right, QEvent::MouseMove, {-30, 8}, Qt::LeftButton); // off the button
    mouse(right, QEvent::MouseMove, {8, 8}, Qt::LeftButton);   // and back
    EXPECT_EQ(pressed, std::vector<ScrollCommand>{ScrollCommand::Right});
    EXPECT_EQ(released, 0);
    mouse(right, QEvent::MouseButtonRelease, {-30, 8}, Qt::NoButton);
    EXPECT_GE(released, 1); // the panel under the pointer may hear it too

    pressed.clear();
    mouse(&panel, QEvent::MouseButtonPress, {199, 8}, Qt::LeftButton);
    mouse(&panel, QEvent::MouseButtonPress, {200, 8}, Qt::LeftButton);
    EXPECT_EQ(pressed,
              (std::vector<ScrollCommand>{ScrollCommand::PageLeft, ScrollCommand::PageRight}));
}

// The bounding box of the pixels in `area` that are darker than the
// panel's face: the text's ink.
QRect InkIn(const QImage& image, const QRect& area, QRgb face) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) + 40 < qGray(face)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// A text set glyph by glyph, one with characters the panel's font lacks
// and one in a joining script (both shaped) sit centred in a box panel,
// wholly inside it; the help line starts at its left.
TEST(StatusPanels, TextsSitCentredInsideTheirPanels) {
    TStatusPanels panels(nullptr);
    panels.resize(900, panels.sizeHint().height());
    const QRgb face = panels.palette().color(QPalette::Window).rgb();
    // The second box panel and the help line, inside their sunken edges.
    const QRect box(2 + 80 + 3 + 50 + 3 + 1, 3, 48, panels.height() - 6);
    const QRect help(2 + 83 + 4 * 53 + 1, 3, 900 - 2 - (2 + 83 + 4 * 53) - 2, panels.height() - 6);
    const QString texts[] = {"Y: 74.9", QString("Y: ") + QChar(0x4E2D) + QChar(0x6587),
                             QString("Y: ") + QChar(0x0635) + QChar(0x0648) + QChar(0x0631)};
    for (const QString& text : texts) {
        panels.SetPanel(2, text);
        panels.SetPanel(5, text);
        const QImage image = panels.grab().toImage();
        const QRect ink = InkIn(image, box, face);
        ASSERT_FALSE(ink.isEmpty()) << text.toStdString();
        EXPECT_NEAR(ink.center().x(), box.center().x(), 2) << text.toStdString();
        EXPECT_GT(ink.top(), box.top()) << text.toStdString();
        EXPECT_LT(ink.bottom(), box.bottom()) << text.toStdString();
        const QRect line = InkIn(image, help, face);
        ASSERT_FALSE(line.isEmpty()) << text.toStdString();
        EXPECT_LE(line.left() - help.left(), 6) << text.toStdString();
    }
}

TEST(Cursors, ThirteenDrawnCursorsWithHotSpotsOnThem) {
    RegisterCursors();
    for (int n = crRectangle; n <= crZoomOut; ++n) {
        const QCursor& cursor = ProgramCursor(n);
        const QPixmap pixmap = cursor.pixmap();
        ASSERT_FALSE(pixmap.isNull()) << n;
        EXPECT_TRUE(QRect(QPoint(0, 0), pixmap.size()).contains(cursor.hotSpot())) << n;
    }
    // Every one looks different.
    std::vector<QByteArray> images;
    for (int n = crRectangle; n <= crZoomOut; ++n) {
        const QImage image = ProgramCursor(n).pixmap().toImage();
        images.emplace_back(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << i << " " << j;
}

using ShutdownTest = MainWindowTest;

TEST_F(ShutdownTest, TheEndOfARunRemovesTheLeftoverTemporaryFile) {
    Start();
    WriteFileBytes(work.file("~ex136i.tmp"), "x");
    window.reset();
    EXPECT_FALSE(std::filesystem::exists(work.file("~ex136i.tmp")));
    EXPECT_TRUE(std::filesystem::exists(work.file(SettingsFileName)));
}

} // namespace
