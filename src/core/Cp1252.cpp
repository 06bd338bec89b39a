/*
 * Converts text between Windows-1252 bytes and UTF-8 and decides which of the two a file holds.
 * Reading maps each byte to a code point, through HighControls for 0x80-0x9F and as itself
 * otherwise. Writing decodes UTF-8 one sequence at a time and looks each code point up the other
 * way. FileText and TextFromFile work as a pair: FileText chooses Windows-1252 only when
 * TextFromFile would not take the result for UTF-8.
 */
#include "core/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// Code points of bytes 0x80-0x9F; the five unassigned bytes keep their C1 value.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The branch is picked by how many bits the code point needs: U+00E9 is under 0x800, so it becomes
// 0xC0|3 and 0x80|0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`; a malformed one yields U+FFFD and one byte.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = lead < 0x80         ? 0
                : (lead >> 5) == 6  ? 1
                : (lead >> 4) == 14 ? 2
                : (lead >> 3) == 30 ? 3
                                    : -1;
    // A lead byte that is not one, or a sequence running past the end, consumes one byte so the
    // caller's loop always advances.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The lead keeps only its payload bits: 0x1F for two-byte, 0x0F for three-byte and 0x07 for
    // four-byte sequences.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return cp;
}

} // namespace

std::string Utf8FromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char32_t(b));
    }
    return out;
}

namespace {

// The Windows-1252 byte of a character, or nothing.
std::optional<char> Cp1252Byte(char32_t cp) {
    // Code points below 0x80 and from 0xA0 to 0xFF have the same value as their byte; the five
    // unassigned C1 values are found in the table too, since it holds them unchanged.
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) return static_cast<char>(cp);
    for (size_t k = 0; k < HighControls.size(); ++k)
        if (HighControls[k] == cp) return static_cast<char>(0x80 + k);
    return std::nullopt;
}

// The length of the valid UTF-8 sequence at `i` (no overlong forms, no
// surrogates, nothing beyond U+10FFFF), or 0.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return 1;
    const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (length == 0 || i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    // These second-byte bounds refuse overlong three- and four-byte forms, the surrogates under
    // ED, and code points above U+10FFFF under F4.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

// The longest start of valid UTF-8 `text` of at most `maxBytes` bytes that
// ends between characters.
std::string_view Utf8Prefix(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    // Steps back over continuation bytes so the cut falls before a lead byte: "é" (C3 A9) cut at
    // one byte gives an empty view.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

std::string Cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
        out += Cp1252Byte(DecodeUtf8(utf8, i)).value_or('?');
    return out;
}

std::optional<std::string> ExactCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // A malformed sequence decodes to U+FFFD, which has no byte either.
        const auto byte = Cp1252Byte(DecodeUtf8(utf8, i));
        if (!byte) return std::nullopt;
        out += *byte;
    }
    return out;
}

bool IsMultiByteUtf8(std::string_view bytes) {
    bool multiByte = false;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) return false;
        multiByte |= length > 1;
        i += length;
    }
    return multiByte;
}

std::string FileText(std::string_view utf8, size_t maxBytes) {
    // Plain ASCII is the same bytes in both encodings.
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(utf8.substr(0, maxBytes));
    if (auto single = ExactCp1252(utf8)) {
        // The UTF-8 check below runs on the cut bytes, since those are what the file will hold.
        if (single->size() > maxBytes) single->resize(maxBytes);
        if (!IsMultiByteUtf8(*single)) return *single;
    }
    // A text with no Windows-1252 form, or whose form would read back as UTF-8, is written as
    // UTF-8.
    return std::string(Utf8Prefix(utf8, maxBytes));
}

std::string TextFromFile(std::string_view bytes) {
    // Plain ASCII fails the multi-byte test and goes through Utf8FromCp1252, which leaves it
    // unchanged.
    return IsMultiByteUtf8(bytes) ? std::string(bytes) : Utf8FromCp1252(bytes);
}
