/*
 * Checks platform::DecodeBitmap against the bmpsuite fixture folders g, b and q, and against small
 * 8-bit files built byte by byte. The helpers read a file as raw bytes, list a suite folder in a
 * fixed order, and read or write little-endian 32-bit header fields. With these a test can cut a
 * file short, mend its size field, or write its own headers and run-length data. Decoded pictures
 * are compared as QImages from platform::BitmapImage, and a refused file becomes a null QImage.
 */
#include "platform/Bitmap.h"

#include "platform/QtBitmap.h"
#include "support/TempDir.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using platform::DecodeBitmap;

// Reads the whole file in binary mode, so bytes such as CR and LF are not translated.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// directory_iterator gives no fixed order, so the paths are sorted to make failures come out in
// the same order on every run.
std::vector<std::string> Suite(const char* folder) {
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(FixturePath(std::string("bmpsuite/") + folder)))
        paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string Name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Writes least significant byte first; for example, 62 becomes the bytes 62, 0, 0, 0 at at through
// at+3.
void PutU32(std::string& bytes, size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Reads bytes at+3 down to at, shifting each into the low end, which is the reverse of PutU32.
std::uint32_t U32(const std::string& bytes, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// A refused file gives a null QImage, which compares unequal to any decoded picture.
QImage Decoded(const std::string& path) {
    const auto bitmap = DecodeBitmap(ReadFile(path));
    return bitmap ? platform::BitmapImage(*bitmap) : QImage();
}

// The size bounds only check that a real picture came out, not exact dimensions.
TEST(DecodeBitmap, DecodesEveryGoodFile) {
    for (const std::string& path : Suite("g")) {
        const auto bitmap = DecodeBitmap(ReadFile(path));
        ASSERT_TRUE(bitmap) << Name(path);
        EXPECT_GT(bitmap->Width(), 100) << Name(path);
        EXPECT_GT(bitmap->Height(), 30) << Name(path);
    }
}

TEST(DecodeBitmap, EveryLayoutOfThePictureGivesTheSamePixels) {
    // The same picture stored with other headers, palettes, row orders and
    // run-length coding decodes to the same pixels.
    const QImage pal8 = Decoded(FixturePath("bmpsuite/g/pal8.bmp"));
    for (const char* variant : {"pal8-0.bmp", "pal8os2.bmp", "pal8topdown.bmp", "pal8v4.bmp",
                                "pal8v5.bmp", "pal8rle.bmp"})
        EXPECT_EQ(Decoded(FixturePath(std::string("bmpsuite/g/") + variant)), pal8) << variant;
    const QImage rgb24 = Decoded(FixturePath("bmpsuite/g/rgb24.bmp"));
    for (const char* variant : {"rgb32.bmp", "rgb32bf.bmp", "rgb32bfdef.bmp", "rgb24pal.bmp"})
        EXPECT_EQ(Decoded(FixturePath(std::string("bmpsuite/g/") + variant)), rgb24) << variant;
    EXPECT_EQ(Decoded(FixturePath("bmpsuite/g/pal4rle.bmp")),
              Decoded(FixturePath("bmpsuite/g/pal4.bmp")));
}

// A bad file may be decoded, but then it must be whole, an RGB32 image; the named files must be
// refused.
TEST(DecodeBitmap, RefusesBadFilesOrDecodesThemWhole) {
    for (const std::string& path : Suite("b")) {
        const auto bitmap = DecodeBitmap(ReadFile(path));
        if (bitmap) {
            EXPECT_EQ(platform::BitmapImage(*bitmap).format(), QImage::Format_RGB32) << Name(path);
        }
    }
    for (const char* refused :
         {"reallybig.bmp", "badbitssize.bmp", "shortfile.bmp", "badrle.bmp", "badrle4.bmp",
          "rletopdown.bmp", "badwidth.bmp", "badplanes.bmp", "badbitcount.bmp"})
        EXPECT_FALSE(DecodeBitmap(ReadFile(FixturePath(std::string("bmpsuite/b/") + refused))))
            << refused;
}

// Questionable files may go either way, but any decoded result must have a positive area.
TEST(DecodeBitmap, QuestionableFilesNeverCrash) {
    for (const std::string& path : Suite("q")) {
        const auto bitmap = DecodeBitmap(ReadFile(path));
        if (bitmap) {
            EXPECT_GT(bitmap->Width() * bitmap->Height(), 0) << Name(path);
        }
    }
}

TEST(DecodeBitmap, RefusesEveryFileCutShort) {
    // Cut in the headers, halfway through the pixels and one byte short;
    // each also with the file size field mended to the cut length, so only
    // the pixel data itself gives the cut away.
    for (const std::string& path : Suite("g")) {
        const std::string whole = ReadFile(path);
        // Bytes 10 to 13 of a BMP file header hold the offset of the pixel data.
        const size_t pixels = U32(whole, 10);
        // For example, with the pixels at 1078 in a 9078-byte file, the cuts are 15, 1078 + 4000 =
        // 5078, and 9077.
        for (size_t cut : {size_t{15}, pixels + (whole.size() - pixels) / 2, whole.size() - 1}) {
            std::string shortened = whole.substr(0, cut);
            EXPECT_FALSE(DecodeBitmap(shortened)) << Name(path) << " cut at " << cut;
            // Only the 15-byte cut skips the mended-size check.
            if (cut < 18) continue;
            PutU32(shortened, 2, static_cast<std::uint32_t>(cut));
            EXPECT_FALSE(DecodeBitmap(shortened))
                << Name(path) << " cut at " << cut << ", size mended";
        }
    }
}

// An 8-bit bitmap with a two-colour palette: 0 red, 1 blue.
std::string Bitmap8(int width, int height, std::uint32_t compression, const std::string& pixels) {
    // Builds a 14-byte file header, a 40-byte info header and two 4-byte palette entries, 62
    // bytes, before the pixels.
    std::string bytes(14 + 40 + 8, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Total file size; the pixel data starts right after the 62 header bytes.
    PutU32(bytes, 2, static_cast<std::uint32_t>(bytes.size() + pixels.size()));
    PutU32(bytes, 10, static_cast<std::uint32_t>(bytes.size()));
    PutU32(bytes, 14, 40);
    PutU32(bytes, 18, static_cast<std::uint32_t>(width));
    // A positive height means bottom-up rows in BMP, so row y = 1 of a two-row picture is stored
    // first.
    PutU32(bytes, 22, static_cast<std::uint32_t>(height));
    bytes[26] = 1; // planes
    bytes[28] = 8; // bits
    // In BMP, 0 means uncompressed and 1 means 8-bit run-length coding.
    PutU32(bytes, 30, compression);
    PutU32(bytes, 46, 2);          // colours used
    PutU32(bytes, 54, 0x00FF0000); // red (blue, green, red, 0)
    PutU32(bytes, 58, 0x000000FF); // blue
    return bytes + pixels;
}

// Each int becomes one byte of the stream, so values must fit in a byte.
std::string Rle(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes)
        s += static_cast<char>(c);
    return s;
}

TEST(DecodeBitmap, PixelsSkippedByRunsShowColourZero) {
    // Bottom row: two blue pixels, end of line; then end of bitmap. The
    // rest was never written: it must be colour 0, not leftover memory.
    const auto bitmap = DecodeBitmap(Bitmap8(4, 2, 1, Rle({2, 1, 0, 0, 0, 1})));
    ASSERT_TRUE(bitmap);
    const QImage& image = platform::BitmapImage(*bitmap);
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 255));
    // Red is palette entry 0, the colour expected wherever the runs wrote nothing.
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {0, 0}, {3, 0}})
        EXPECT_EQ(image.pixel(x, y), qRgb(255, 0, 0));
}

TEST(DecodeBitmap, RefusesRunsThatLeaveThePictureOrTheData) {
    const std::pair<const char*, std::string> cases[] = {
        {"no end of bitmap, rows missing", Rle({4, 1, 0, 0})},
        {"run past the row", Rle({5, 1, 0, 1})},
        {"literal past the row", Rle({0, 5, 1, 1, 1, 1, 1, 0, 0, 1})},
        {"literal cut short", Rle({0, 4, 1, 1})},
        {"jump out of the picture", Rle({0, 2, 1, 5, 0, 1})},
        {"escape cut short", Rle({0})},
        {"rows beyond the last", Rle({0, 0, 0, 0, 0, 0, 4, 1, 0, 1})},
    };
    for (const auto& [what, stream] : cases)
        EXPECT_FALSE(DecodeBitmap(Bitmap8(4, 2, 1, stream))) << what;
    // Valid stream: a run of four blue, end of line, a literal of three pixels 1, 0, 1 padded to
    // an even length with a 0, then end of bitmap.
    EXPECT_TRUE(DecodeBitmap(Bitmap8(4, 2, 1, Rle({4, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 1}))));
}

TEST(DecodeBitmap, TakesCompleteFilesWhateverTheirSizeFieldSaysBelowTheTruth) {
    // Three 8-bit pixels pad to four bytes a row, so two rows need 8 bytes.
    std::string bytes = Bitmap8(3, 2, 0, std::string(8, '\1'));
    // A size field of 0 is below the true length and must not cause a refusal.
    PutU32(bytes, 2, 0);
    const auto bitmap = DecodeBitmap(bytes);
    ASSERT_TRUE(bitmap);
    // Every pixel byte is 1, the blue palette entry.
    EXPECT_EQ(platform::BitmapImage(*bitmap).pixel(2, 1), qRgb(0, 0, 255));
    EXPECT_FALSE(DecodeBitmap(Bitmap8(3, 2, 0, std::string(7, '\1'))))
        << "rows are padded to four bytes";
}

TEST(DecodeBitmap, RefusesAbsurdSizesBeforeReadingPixels) {
    // 20000 x 20000 pixels claimed, and the bytes to match are not even
    // needed for the refusal.
    EXPECT_FALSE(DecodeBitmap(Bitmap8(20000, 20000, 0, "")));
    // A negative height means top-down rows; that case must be refused for the same size.
    EXPECT_FALSE(DecodeBitmap(Bitmap8(20000, -20000, 0, "")));
    // Empty input and a bare signature must be refused rather than read past the end.
    EXPECT_FALSE(DecodeBitmap(""));
    EXPECT_FALSE(DecodeBitmap("BM"));
}

} // namespace
