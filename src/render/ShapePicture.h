#pragma once

#include "platform/Bitmap.h"

#include <memory>

class TAlbumObject;

// The picture a shape shows: its own bytes when it has them, otherwise (or
// when they are not a readable bitmap) the placeholder MISSING.BMP of the
// work directory. Nothing when even the placeholder cannot be read.
std::shared_ptr<const platform::Bitmap> ShapePicture(const TAlbumObject& object);
