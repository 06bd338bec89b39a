#pragma once

#include <string>

// The picture of every selected shape: `path` attached, or removed when it
// is empty. The changed shapes are redrawn; like the picture itself this
// takes no undo point and leaves the album's modified mark alone.
void SetPictureOfSelectedShapes(const std::string& path);
