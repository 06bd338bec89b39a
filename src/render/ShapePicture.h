#pragma once

#include "platform/Bitmap.h"

#include <memory>
#include <optional>
#include <utility>

class TAlbumObject;

// The picture a shape shows, to be drawn at `width` x `height` pixels: its
// own bytes decoded when it has them; a large picture (read from its file
// or the package) decoded at the drawn size, or at its own size when that
// is smaller; otherwise, or when it cannot be read, the placeholder
// MISSING.BMP of the work directory. Nothing when even the placeholder
// cannot be read.
std::shared_ptr<const platform::Bitmap> ShapePicture(const TAlbumObject& object, int width,
                                                     int height);

// The pixel size of the object's picture, or nothing when it cannot be
// read; a large picture tells it from its headers.
std::optional<std::pair<int, int>> ShapePictureSize(const TAlbumObject& object);
