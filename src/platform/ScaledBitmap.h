#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// Puts `length` bytes of a picture file, from `offset` on, into `out`;
// false when they cannot be read.
using PictureBytesReader =
    std::function<bool(std::uint64_t offset, std::uint64_t length, std::string& out)>;

// The pixel size (width, height) of the bitmap in a file of `size` bytes,
// from its headers alone; nothing when they do not describe a bitmap whose
// bytes are all there.
std::optional<std::pair<int, int>> BitmapFileSize(const PictureBytesReader& read,
                                                  std::uint64_t size);

// Decodes an uncompressed bitmap scaled to `width` x `height` while it is
// read, a few rows at a time: every row of the result is the average of
// the rows it covers. Memory holds the result and one band of rows, never
// the whole picture. Nothing for run-length bitmaps and damaged files.
std::optional<Bitmap> DecodeBitmapScaled(const PictureBytesReader& read, std::uint64_t size,
                                         int width, int height);

} // namespace platform
