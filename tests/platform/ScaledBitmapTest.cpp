/*
 * Tests a BMP decoder that reads a file through a ranged-read callback and scales the picture down
 * as it goes. ReaderOf serves byte ranges of an in-memory file and records the largest single
 * request, which lets a test bound how much is read at once. Results are compared with a
 * whole-file DecodeBitmap or with known colours.
 */
#include "platform/ScaledBitmap.h"

#include "platform/QtBitmap.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace platform;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reads ranges of `bytes`, counting the bytes asked for.
PictureBytesReader ReaderOf(const std::string& bytes, std::uint64_t* largestRead = nullptr) {
    return [&bytes, largestRead](std::uint64_t at, std::uint64_t length, std::string& out) {
        // Because at is checked first, comparing length with size minus at cannot overflow the way
        // at plus length could; a request past the end fails instead of returning short data.
        if (at > bytes.size() || length > bytes.size() - at) return false;
        if (largestRead) *largestRead = std::max(*largestRead, length);
        out = bytes.substr(at, length);
        return true;
    };
}

TEST(ScaledBitmapTest, AtItsOwnSizeEveryUncompressedFormatDecodesAsAWholeFileDoes) {
    for (const char* name :
         {"pal1.bmp", "pal4.bmp", "pal8.bmp", "pal8os2.bmp", "pal8topdown.bmp", "pal8v5.bmp",
          "rgb16.bmp", "rgb16-565.bmp", "rgb24.bmp", "rgb32.bmp", "rgb32bf.bmp"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadFile(FixturePath(std::string("bmpsuite/g/") + name));
        const auto whole = DecodeBitmap(bytes);
        ASSERT_TRUE(whole);
        // The reported size must equal the full decode's, and scaling to exactly that size must
        // then reproduce the full decode pixel for pixel.
        const auto size = BitmapFileSize(ReaderOf(bytes), bytes.size());
        ASSERT_EQ(size, std::make_pair(whole->Width(), whole->Height()));
        const auto scaled =
            DecodeBitmapScaled(ReaderOf(bytes), bytes.size(), size->first, size->second);
        ASSERT_TRUE(scaled);
        EXPECT_EQ(BitmapImage(*scaled), BitmapImage(*whole));
    }
}

TEST(ScaledBitmapTest, ALargePictureIsReadABandAtATimeAndAveraged) {
    // Red above, blue below, a grey row in between at the seam.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 150; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    QByteArray encoded;
    QBuffer out(&encoded);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "BMP");
    const std::string bytes = encoded.toStdString();

    std::uint64_t largestRead = 0;
    // 400 by 300 down to 40 by 30 is a factor of ten, so the band under output row 2 lies wholly
    // in the red half and the band under row 27 wholly in the blue half.
    const auto scaled = DecodeBitmapScaled(ReaderOf(bytes, &largestRead), bytes.size(), 40, 30);
    ASSERT_TRUE(scaled);
    const QImage& result = BitmapImage(*scaled);
    EXPECT_EQ(result.size(), QSize(40, 30));
    EXPECT_EQ(result.pixel(20, 2), qRgb(255, 0, 0));
    EXPECT_EQ(result.pixel(20, 27), qRgb(0, 0, 255));
    // Never more than the headers or ten rows at once.
    EXPECT_LE(largestRead, std::max<std::uint64_t>(4096, 10 * 400 * 4));

    // Run-length pictures and damaged files give nothing.
    const std::string rle = ReadFile(FixturePath("bmpsuite/g/pal8rle.bmp"));
    EXPECT_FALSE(DecodeBitmapScaled(ReaderOf(rle), rle.size(), 10, 10));
    // Dropping the last 100 bytes leaves the file shorter than its headers describe, so both the
    // size query and the decode must fail.
    const std::string cut = bytes.substr(0, bytes.size() - 100);
    EXPECT_FALSE(DecodeBitmapScaled(ReaderOf(cut), cut.size(), 40, 30));
    EXPECT_FALSE(BitmapFileSize(ReaderOf(cut), cut.size()));
}

} // namespace
