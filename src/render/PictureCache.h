#pragma once

#include "platform/Bitmap.h"

#include <memory>
#include <string_view>

// Pictures ready for drawing. A page is painted again and again while its
// pictures stay the same, and decoding a bitmap or stretching it costs far
// more than copying it into its mount.

// The decoded picture of `bytes`; the bytes themselves are the key, so a
// picture that changes on disk or in the package is decoded afresh.
// Nothing when the bytes are not a readable bitmap.
std::shared_ptr<const platform::Bitmap> DecodedPicture(std::string_view bytes);

// `picture` stretched to `width` x `height` exactly as StretchDraw stretches
// it, so drawing it unstretched gives the same pixels.
std::shared_ptr<const platform::Bitmap>
StretchedPicture(const std::shared_ptr<const platform::Bitmap>& picture, int width, int height);
