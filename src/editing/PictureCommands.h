#pragma once

#include <string>

// The picture of every selected shape: `path` attached, or removed when it
// is empty: one step of the edit history (the album holds the picture
// paths).
void SetPictureOfSelectedShapes(const std::string& path);
