/*
 * Paints the start-up picture and the window icon, both using DrawStamp for perforated stamps, and
 * shows the picture in a frameless window. ShowAndWait starts a single-shot timer, shows the
 * window and runs a local event loop. The loop ends on the timeout, or when a click, Space, Return
 * or Enter calls the dismiss callback, which also stops the timer. The picture is built on the
 * first paint and reused.
 */
#include "app/Splash.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

constexpr int SplashWidth = 502;
constexpr int SplashHeight = 303;

// A stamp with perforated edges: a white paper rectangle with round bites
// along its sides, and an inner coloured design.
void DrawStamp(QPainter& p, QRectF paper, QColor design, const QString& value) {
    // Each circle is centred on an edge, so half of it overlaps the rectangle; under the odd-even
    // rule set below, that doubly covered half is left unfilled, cutting the round bites.
    QPainterPath outline;
    outline.addRect(paper);
    const double step = 8, radius = 2.6;
    // Circles start half a step in and go every 8 pixels while short of the far edge: a 56 wide
    // stamp at 325 gets them at 329, 337 and on to 377, seven per edge.
    for (double x = paper.left() + step / 2; x < paper.right(); x += step) {
        outline.addEllipse(QPointF(x, paper.top()), radius, radius);
        outline.addEllipse(QPointF(x, paper.bottom()), radius, radius);
    }
    for (double y = paper.top() + step / 2; y < paper.bottom(); y += step) {
        outline.addEllipse(QPointF(paper.left(), y), radius, radius);
        outline.addEllipse(QPointF(paper.right(), y), radius, radius);
    }
    outline.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is the same outline moved 3 right and 4 down, drawn first so the paper covers all
    // but its offset edge.
    p.drawPath(outline.translated(3, 4));
    p.setBrush(QColor(252, 250, 242));
    p.drawPath(outline);
    const QRectF inner = paper.adjusted(9, 9, -9, -9);
    p.setBrush(design);
    p.drawRect(inner);
    p.setPen(QColor(252, 250, 242));
    QFont font("Liberation Serif");
    // A third of the design's height: a 56 by 68 stamp has a 38 by 50 design and 16 pixel figures.
    font.setPixelSize(static_cast<int>(inner.height() / 3));
    font.setBold(true);
    p.setFont(font);
    p.drawText(inner.adjusted(4, 2, -4, -2), Qt::AlignRight | Qt::AlignBottom, value);
}

} // namespace

TASplash::TASplash(std::function<void()> onDismiss)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), dismiss(std::move(onDismiss)) {
    setFixedSize(SplashWidth, SplashHeight);
    setFocusPolicy(Qt::StrongFocus);
    // Centred on the primary screen when there is one: on 1920 by 1080 the corner goes to 959 -
    // 250, 539 - 151, that is 709, 388.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

QImage TASplash::Picture() {
    QImage image(SplashWidth, SplashHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, SplashHeight);
    sky.setColorAt(0, QColor(24, 52, 92));
    sky.setColorAt(1, QColor(10, 24, 46));
    p.fillRect(image.rect(), sky);
    // An album page with a few mounted stamps.
    const QRectF page(300, 36, 168, 232);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(page.translated(5, 6));
    p.setBrush(QColor(250, 248, 240));
    p.drawRect(page);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(page.adjusted(10, 10, -10, -10));
    DrawStamp(p, QRectF(325, 70, 56, 68), QColor(160, 32, 40), "1d");
    DrawStamp(p, QRectF(392, 70, 56, 68), QColor(32, 84, 150), "2d");
    DrawStamp(p, QRectF(325, 160, 123, 74), QColor(38, 112, 70), "5/-");

    p.setPen(QColor(246, 236, 200));
    QFont title("Liberation Serif");
    title.setPixelSize(58);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(28, 70, 270, 80), Qt::AlignLeft | Qt::AlignVCenter, "Mountrix");
    QFont line("Liberation Sans");
    line.setPixelSize(17);
    p.setFont(line);
    p.setPen(QColor(200, 214, 232));
    p.drawText(QRect(32, 150, 260, 60), Qt::AlignLeft | Qt::TextWordWrap,
               "Album pages for stamp collectors,\ndesigned to the tenth of a millimetre.");
    line.setPixelSize(12);
    p.setFont(line);
    p.setPen(QColor(140, 160, 190));
    p.drawText(QRect(32, 262, 260, 20), Qt::AlignLeft, "Click or press Enter to continue");
    return image;
}

void TASplash::paintEvent(QPaintEvent*) {
    // Built on the first paint and kept for all later paints and splashes.
    static const QImage picture = Picture();
    QPainter(this).drawImage(0, 0, picture);
}

void TASplash::ShowAndWait(QTimer& timer, int ms) {
    QEventLoop wait;
    QObject::connect(&timer, &QTimer::timeout, &wait, &QEventLoop::quit);
    timer.setSingleShot(true);
    timer.start(ms);
    // The callback holds the timer and the loop by reference; the splash is declared after both,
    // so it is destroyed first on return.
    TASplash splash([&] {
        timer.stop();
        wait.quit();
    });
    splash.show();
    splash.raise();
    splash.activateWindow();
    splash.setFocus();
    // Showing may already deliver a click or key that ended the wait.
    if (timer.isActive()) wait.exec();
    QObject::disconnect(&timer, &QTimer::timeout, &wait, &QEventLoop::quit);
}

void TASplash::mousePressEvent(QMouseEvent*) {
    dismiss();
}

void TASplash::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter)
        dismiss();
}

QIcon TASplash::Icon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(90, 74, 50), 2));
    p.setBrush(QColor(246, 241, 227));
    p.drawRoundedRect(QRectF(8, 3, 48, 58), 2, 2);
    DrawStamp(p, QRectF(17, 13, 30, 36), QColor(168, 36, 44), "1d");
    // The painter ends before the pixmap is turned into an icon.
    p.end();
    return QIcon(pixmap);
}
