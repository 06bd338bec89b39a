/*
 * Scrambles a trimmed text by combining each byte with a key byte that depends on position and
 * length, then spreading the result over three printable characters, which the inverse sums back.
 */
#include "document/TrailerScrambler.h"

#include "core/Text.h"
#include "document/AlbumFormat.h"

namespace {

// The key byte for character i of a text of n characters; the key wraps.
unsigned KeyByte(size_t i, size_t n) {
    const auto& key = AlbumFormat::TrailerKey;
    // Adding n and i makes the same character encode differently at each position and text length.
    return (static_cast<unsigned char>(key[i % key.size()]) + n + i) % 256;
}

} // namespace

std::string ScrambleText(std::string_view s) {
    const std::string t = Trim(s);
    const size_t n = t.size();
    std::string a, b, c;
    for (size_t i = 0; i < n; ++i) {
        const unsigned code = (static_cast<unsigned char>(t[i]) ^ KeyByte(i, n)) & 0xFF;
        const unsigned q = code / 3;
        // The three parts, less their biases, sum back to code: for 100, q is 33 and the parts are
        // 33, 34 and 33.
        a += static_cast<char>(q + 36);
        b += static_cast<char>(code - 2 * q + 38);
        c += static_cast<char>(q + 34);
    }
    return a + b + c;
}

std::string UnscrambleText(std::string_view s) {
    const std::string t = Trim(s);
    if (t.empty() || t.size() % 3 != 0) return {};
    const size_t m = t.size() / 3;
    std::string plain;
    for (size_t i = 0; i < m; ++i) {
        auto code = [&](size_t part, int bias) {
            return static_cast<unsigned char>(t[part * m + i]) - bias;
        };
        const int c = code(0, 36) + code(1, 38) + code(2, 34);
        plain += static_cast<char>((static_cast<unsigned>(c) ^ KeyByte(i, m)) & 0xFF);
    }
    return plain;
}
