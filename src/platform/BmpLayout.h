#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Pictures larger than this are refused before anything is allocated
// (10000 x 10000 pixels; a stamp scanned at 1200 dpi is far smaller).
constexpr std::int64_t MaxBitmapPixels = 100'000'000;

// What the headers of a Windows bitmap describe.
struct BmpLayout {
    int width = 0;
    int height = 0; // always positive; topDown tells the row order
    bool topDown = false;
    int bitCount = 0;
    bool runLength = false;      // RLE4 or RLE8
    std::uint64_t tableEnd = 0;  // the headers, colours and masks end here
    std::uint64_t dataStart = 0; // the pixels start here
    std::uint64_t rowBytes = 0;  // one row of uncompressed pixels, padded
};

// Reads the headers of a Windows bitmap without trusting them: a picture
// is accepted only when every byte its headers promise is there (the file
// size, the image size, all rows of uncompressed pixels, or a run-length
// stream that ends inside the data and never leaves the picture), its
// size is sane and its format is one Windows draws. Nothing else would
// decode into a complete picture.
std::optional<BmpLayout> InspectBmp(std::string_view bytes);

// The same check from the start of a file of `size` bytes, which must hold
// the headers and the colour table: what the pixel rows need is checked
// against the size alone, and a run-length stream is not walked.
std::optional<BmpLayout> InspectBmpHeaders(std::string_view head, std::uint64_t size);

} // namespace platform
