#pragma once

#include "platform/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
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

// Pictures decoded at the size they are drawn, kept by their source (a
// name that changes when the file does) and size while they fit into a
// bound on memory; the least recently used go first. `decode` makes one
// that is not kept; what it fails to make is remembered as nothing, so a
// broken file is not read again at every repaint. Nothing, too, when the
// size alone is beyond the bound.
constexpr size_t MaxScaledPixels = 32 * 1024 * 1024;
std::shared_ptr<const platform::Bitmap>
ScaledPicture(const std::string& source, int width, int height,
              const std::function<std::optional<platform::Bitmap>()>& decode);

// Told, once per picture, when one cannot be shown and the placeholder
// stands in for it (the window puts it into its status bar).
void SetPictureNotice(std::function<void(const std::string&)> notice);
void PictureNotice(const std::string& text);
