#include "MainWindowFixture.h"

#include "app/Cursors.h"
#include "app/Splash.h"
#include "core/TextFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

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
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&splash, &click);
    EXPECT_EQ(dismissed, 4);
    // The picture is drawn, not empty.
    const QImage picture = TASplash::Picture();
    EXPECT_NE(picture.pixel(20, 20), picture.pixel(400, 150));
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
        for (size_t j = i + 1; j < images.size(); ++j) EXPECT_NE(images[i], images[j]) << i << " " << j;
}

using ShutdownTest = MainWindowTest;

TEST_F(ShutdownTest, TheEndOfARunRemovesTheLeftoverTemporaryFile) {
    Start();
    WriteFileBytes(work.file("~ex136i.tmp"), "x");
    window.reset();
    EXPECT_FALSE(std::filesystem::exists(work.file("~ex136i.tmp")));
    EXPECT_TRUE(std::filesystem::exists(work.file(SettingsFileName)));
}

}  // namespace
