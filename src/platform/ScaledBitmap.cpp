/*
 * Decodes bitmap files that are read piecewise through a reader callback. ReadHead reads up to
 * 4096 bytes, checks them with InspectBmpHeaders and keeps the headers through the colour table.
 * DecodeBitmapScaled then works through the result one row at a time. For each row it fetches the
 * band of stored rows that row covers and uses BandFile to wrap the band in those headers as a
 * small bitmap file of its own. It decodes that file with DecodeBitmap and squeezes it into the
 * one result row.
 */
#include "platform/ScaledBitmap.h"

#include "platform/BmpLayout.h"
#include "platform/QtBitmap.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Enough for every header and the largest colour table.
constexpr std::uint64_t HeadBytes = 4096;
constexpr std::uint64_t CoreHeaderSize = 12;

struct Head {
    BmpLayout layout;
    std::string headers; // file header, info header, colours and masks
};

// Files smaller than HeadBytes are read whole. The head is cut back to tableEnd so that no pixel
// bytes are carried into a band file.
std::optional<Head> ReadHead(const PictureBytesReader& read, std::uint64_t size) {
    std::string head;
    if (!read(0, std::min(size, HeadBytes), head)) return std::nullopt;
    const std::optional<BmpLayout> layout = InspectBmpHeaders(head, size);
    if (!layout) return std::nullopt;
    head.resize(layout->tableEnd);
    return Head{*layout, std::move(head)};
}

// Writes the low `count` bytes of `value` little-endian from `at`. The caller keeps that range
// inside the string.
void Put(std::string& bytes, size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A bitmap file of its own for `rows` rows whose pixel bytes are `pixels`.
std::string BandFile(const Head& head, int rows, const std::string& pixels) {
    std::string file = head.headers + pixels;
    // The file size goes at offset 2. The pixel offset at 10 equals the header length, because the
    // pixels follow the headers directly.
    Put(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    Put(file, 10, static_cast<std::uint32_t>(head.headers.size()), 4);
    std::uint32_t infoSize = 0;
    std::memcpy(&infoSize, head.headers.data() + 14, 4);
    // A 12-byte core header holds a 16-bit height at offset 20 and has no image-size field.
    if (infoSize == CoreHeaderSize) {
        Put(file, 20, static_cast<std::uint32_t>(rows), 2);
        return file;
    }
    // Larger headers hold a signed 32-bit height at 22 that is negative for top-down rows, so a
    // 3-row top-down band writes -3. The image size at 34 is written only when the header is long
    // enough to contain it.
    Put(file, 22, static_cast<std::uint32_t>(head.layout.topDown ? -rows : rows), 4);
    if (infoSize >= 24) Put(file, 34, static_cast<std::uint32_t>(pixels.size()), 4);
    return file;
}

} // namespace

std::optional<std::pair<int, int>> BitmapFileSize(const PictureBytesReader& read,
                                                  std::uint64_t size) {
    const std::optional<Head> head = ReadHead(read, size);
    if (!head) return std::nullopt;
    return std::make_pair(head->layout.width, head->layout.height);
}

std::optional<Bitmap> DecodeBitmapScaled(const PictureBytesReader& read, std::uint64_t size,
                                         int width, int height) {
    const std::optional<Head> head = ReadHead(read, size);
    if (!head || head->layout.runLength || width < 1 || height < 1) return std::nullopt;
    const BmpLayout& layout = head->layout;
    QImage result(width, height, QImage::Format_RGB32);
    if (result.isNull()) return std::nullopt;
    std::string pixels;
    for (int y = 0; y < height; ++y) {
        // The picture's rows [first, last) make row y of the result.
        const int first = static_cast<int>(std::int64_t{y} * layout.height / height);
        // Each result row takes at least one picture row. For 1000 rows into 3, the bands are
        // [0,333), [333,666) and [666,1000). For 2 rows into 5, result rows 0 to 2 all use [0,1)
        // and rows 3 and 4 use [1,2).
        const int last =
            std::max(first + 1, static_cast<int>(std::int64_t{y + 1} * layout.height / height));
        const int rows = last - first;
        // Rows are stored bottom up unless the picture says otherwise.
        const std::uint64_t firstStored = layout.topDown ? first : layout.height - last;
        // For example, rows [0,333) of a bottom-up picture 1000 rows high start at stored row 667.
        if (!read(layout.dataStart + firstStored * layout.rowBytes, rows * layout.rowBytes, pixels))
            return std::nullopt;
        const std::optional<Bitmap> band = DecodeBitmap(BandFile(*head, rows, pixels));
        if (!band) return std::nullopt;
        // Smoothly scaling the band to width x 1 averages its rows into one. Converting to RGB32
        // gives the 4-byte pixels the row copy relies on.
        const QImage line = BitmapImage(*band)
                                .scaled(width, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        std::memcpy(result.scanLine(y), line.constScanLine(0), static_cast<size_t>(width) * 4);
    }
    return BitmapFromImage(result);
}

} // namespace platform
