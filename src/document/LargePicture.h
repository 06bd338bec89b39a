#pragma once

#include "document/AlbumObject.h"

// A picture file larger than this is not kept in memory as the object's
// bytes (ImageData stays empty): it is read from its file, or its range of
// the package, each time it is decoded at the size it is drawn.
constexpr long long LargePictureBytes = 16 << 20;

inline bool HoldsLargePicture(const TAlbumObject& object) {
    return object.ImageData.empty() &&
           (!object.CachedImage.empty() || !object.CachedPackage.Path.empty());
}
