#include "platform/BmpLayout.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3;
constexpr std::uint64_t FileHeaderSize = 14;

// Little-endian fields at fixed offsets; the caller has checked the length.
struct Reader {
    std::string_view bytes;
    std::uint32_t U8(std::uint64_t at) const { return static_cast<unsigned char>(bytes[at]); }
    std::uint32_t U16(std::uint64_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(std::uint64_t at) const { return U16(at) | U16(at + 2) << 16; }
    std::int32_t I32(std::uint64_t at) const { return static_cast<std::int32_t>(U32(at)); }
};

bool KnownInfoHeaderSize(std::uint32_t size) {
    // Core (OS/2 1.x), OS/2 2.x, BITMAPINFOHEADER, the two Adobe variants,
    // BITMAPV4HEADER and BITMAPV5HEADER.
    switch (size) {
    case 12:
    case 16:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124:
        return true;
    default:
        return false;
    }
}

// Walks a run-length stream from `at` as a decoder would, without writing:
// true when it ends (end of bitmap, or the data ends after the last row)
// without reading past the data or drawing outside the picture.
bool RunLengthStreamFits(const Reader& r, std::uint64_t at, const BmpLayout& layout) {
    const std::uint64_t size = r.bytes.size();
    const bool fourBit = layout.bitCount == 4;
    std::int64_t x = 0, y = 0;
    const std::int64_t w = layout.width, h = layout.height;
    while (true) {
        if (at >= size) return y >= h;
        if (at + 2 > size) return false;
        const std::uint32_t count = r.U8(at), code = r.U8(at + 1);
        at += 2;
        if (count > 0) { // a run of one value (or of a pair of nibbles)
            if (y >= h || x + count > w) return false;
            x += count;
        } else if (code == 0) { // end of line
            x = 0;
            if (++y > h) return false;
        } else if (code == 1) { // end of bitmap
            return true;
        } else if (code == 2) { // jump
            if (at + 2 > size) return false;
            x += r.U8(at);
            y += r.U8(at + 1);
            at += 2;
            if (x > w || y > h) return false;
        } else { // `code` literal pixels, padded to a whole word
            const std::uint64_t dataBytes = fourBit ? (code + 1) / 2 : code;
            at += dataBytes + (dataBytes & 1);
            if (at > size || y >= h || x + code > w) return false;
            x += code;
        }
    }
}

} // namespace

std::optional<BmpLayout> InspectBmp(std::string_view bytes) {
    std::optional<BmpLayout> layout = InspectBmpHeaders(bytes, bytes.size());
    if (layout && layout->runLength &&
        !RunLengthStreamFits(Reader{bytes}, layout->dataStart, *layout))
        return std::nullopt;
    return layout;
}

std::optional<BmpLayout> InspectBmpHeaders(std::string_view head, std::uint64_t size) {
    const Reader r{head};
    const std::uint64_t headSize = std::min<std::uint64_t>(head.size(), size);
    if (headSize < FileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M') return std::nullopt;
    const std::uint64_t fileSize = r.U32(2), pixelOffset = r.U32(10), infoSize = r.U32(14);
    if (fileSize > size || !KnownInfoHeaderSize(static_cast<std::uint32_t>(infoSize)) ||
        FileHeaderSize + infoSize > headSize)
        return std::nullopt;

    const bool core = infoSize == 12;
    // Signed in the Windows headers (a negative height means top-down
    // rows), unsigned in the OS/2 1.x one.
    const std::int64_t width = core ? std::int64_t{r.U16(18)} : std::int64_t{r.I32(18)};
    const std::int64_t rawHeight = core ? std::int64_t{r.U16(20)} : std::int64_t{r.I32(22)};
    const std::uint32_t planes = core ? r.U16(22) : r.U16(26);
    const int bits = static_cast<int>(core ? r.U16(24) : r.U16(28));
    const std::uint32_t compression = infoSize >= 20 ? r.U32(30) : BiRgb;
    const std::uint64_t imageSize = infoSize >= 24 ? r.U32(34) : 0;
    const std::uint64_t colorsUsed = infoSize >= 36 ? r.U32(46) : 0;

    BmpLayout layout;
    const std::int64_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (planes != 1 || width < 1 || height < 1 || width * height > MaxBitmapPixels)
        return std::nullopt;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.topDown = rawHeight < 0;
    layout.bitCount = bits;

    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    if (!paletted && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
    if (compression == BiRle8 || compression == BiRle4) {
        if (bits != (compression == BiRle8 ? 8 : 4) || layout.topDown) return std::nullopt;
        layout.runLength = true;
    } else if (compression == BiBitfields) {
        if (bits != 16 && bits != 32) return std::nullopt;
    } else if (compression != BiRgb) {
        return std::nullopt; // JPEG, PNG, Huffman and the rest
    }

    // Colour table (and the three masks a plain info header is followed by).
    if (paletted && colorsUsed > 256) return std::nullopt;
    const std::uint64_t colors = paletted ? (colorsUsed ? colorsUsed : 1u << bits) : colorsUsed;
    std::uint64_t tableEnd = FileHeaderSize + infoSize + colors * (core ? 3 : 4);
    if (compression == BiBitfields && infoSize == 40) tableEnd += 12;
    if (tableEnd > headSize) return std::nullopt;
    // A pixel offset inside the headers means the pixels follow the table.
    const std::uint64_t dataStart = std::max(pixelOffset, tableEnd);
    if (dataStart > size || imageSize > size - dataStart) return std::nullopt;
    layout.tableEnd = tableEnd;
    layout.dataStart = dataStart;

    if (!layout.runLength) {
        layout.rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
        if (layout.rowBytes * static_cast<std::uint64_t>(height) > size - dataStart)
            return std::nullopt;
    }
    return layout;
}

} // namespace platform
