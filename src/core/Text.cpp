/*
 * Trims, changes case and compares text byte by byte under ASCII rules, plus a UTF-8-aware lower
 * case that keeps every character at its byte width, so offsets found in one string hold in the
 * other.
 */
#include "core/Text.h"

#include <algorithm>

namespace {
// Compared unsigned, so UTF-8 bytes (0x80 and above) are never taken for blanks, while the space
// and every control byte are.
bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
// ASCII letters only; every other byte, UTF-8 ones included, passes through unchanged.
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
} // namespace

std::string_view TrimView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlankOrControl(s[b]))
        ++b;
    // An all-blank string leaves b at e, so this loop does nothing and the result is empty.
    while (e > b && IsBlankOrControl(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string Trim(std::string_view s) {
    return std::string(TrimView(s));
}

std::string UpperAscii(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), Upper);
    return r;
}

std::string LowerAscii(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), Lower);
    return r;
}

std::string LowerText(std::string_view s) {
    std::string r(s);
    for (size_t i = 0; i < r.size(); ++i) {
        const auto lead = static_cast<unsigned char>(r[i]);
        if (lead < 0x80) {
            r[i] = Lower(r[i]);
            continue;
        }
        // Only the two-byte forms starting C3 and C5 hold letters to lower;
        // every other byte of a longer character is left as it is.
        if ((lead != 0xC3 && lead != 0xC5) || i + 1 == r.size()) continue;
        const auto next = static_cast<unsigned char>(r[i + 1]);
        unsigned char lowered = next;
        // Example: C3 80 becomes C3 A0, while C3 97 is excluded by the check and kept as it is.
        if (lead == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97)
            lowered = static_cast<unsigned char>(next + 0x20); // À..Þ without ×
        else if (lead == 0xC5 && (next == 0xA0 || next == 0x92 || next == 0xBD))
            lowered = static_cast<unsigned char>(next + 1); // Š Œ Ž
        else if (lead == 0xC5 && next == 0xB8) {
            r[i] = static_cast<char>(0xC3); // Ÿ becomes ÿ, two bytes as well
            lowered = 0xBF;
        }
        r[i + 1] = static_cast<char>(lowered);
        // Skips the trail byte so it is never read as a lead; a lone C3 or C5 as the last byte was
        // already passed over by the check above.
        ++i;
    }
    return r;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Upper(x) == Upper(y); });
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    // substr clamps to the string, so a prefix longer than s compares unequal instead of throwing.
    return s.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The size check comes first because substr with a start past the end would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
