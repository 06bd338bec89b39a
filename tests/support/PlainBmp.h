#pragma once

#include <QBuffer>
#include <QImage>
#include <string>

// The bytes of a BMP file in one colour, for tests that need a real picture.
inline std::string PlainBmp(int width, int height, Qt::GlobalColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "BMP");
    return bytes.toStdString();
}
