#include "app/DevicePainting.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

// Window pixel edges multiplied by a ratio may miss whole values by a hair.
constexpr double Slack = 1e-6;

int Floor(double v) {
    return static_cast<int>(std::floor(v + Slack));
}
int Ceil(double v) {
    return static_cast<int>(std::ceil(v - Slack));
}

} // namespace

double PaintInDevicePixels(QPainter& painter) {
    const double ratio = painter.device()->devicePixelRatioF();
    painter.resetTransform();
    // What the painter does to widget coordinates: the widget's place in the
    // window and the scaling to device pixels.
    const QTransform toDevice = painter.deviceTransform();
    const QTransform wanted =
        QTransform::fromTranslate(std::floor(toDevice.dx() + 0.5), std::floor(toDevice.dy() + 0.5));
    painter.setWorldTransform(wanted * toDevice.inverted());
    return ratio;
}

QSize DeviceSize(int width, int height, double ratio) {
    return {Ceil(width * ratio), Ceil(height * ratio)};
}

QRect DeviceRect(const QRect& window, double ratio) {
    const int left = Floor(window.left() * ratio), top = Floor(window.top() * ratio);
    const int right = Ceil((window.right() + 1) * ratio),
              bottom = Ceil((window.bottom() + 1) * ratio);
    return {left, top, right - left, bottom - top};
}

QRect WindowRect(const QRect& device, double ratio) {
    const int left = Floor(device.left() / ratio), top = Floor(device.top() / ratio);
    const int right = Ceil((device.right() + 1) / ratio),
              bottom = Ceil((device.bottom() + 1) / ratio);
    return {left, top, right - left, bottom - top};
}
