#pragma once

#include "platform/Bitmap.h"

#include <QImage>

namespace platform {

struct Bitmap::Impl {
    QImage image; // RGB32
};

inline const QImage& BitmapImage(const Bitmap& bitmap) {
    return bitmap.impl().image;
}

// A picture made by the Qt layers (a preview of a canvas, a clipboard image).
Bitmap BitmapFromImage(const QImage& image);

} // namespace platform
