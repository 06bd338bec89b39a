#pragma once

#include "platform/Bitmap.h"

#include <optional>

class TAlbumObject;

// The picture a shape shows: its own bytes when it has them, otherwise (or
// when they are not a readable bitmap) the placeholder MISSING.BMP of the
// work directory. Nothing when even the placeholder cannot be read.
std::optional<platform::Bitmap> ShapePicture(const TAlbumObject& object);
