/*
 * Formats and parses the album file's fixed fields: the header line, zero-padded number fields,
 * the plain trailer with its checksum and password, and the properties text joined by
 * PropertySeparator. Writing and reading share these routines, so the field widths on both sides
 * match.
 */
#include "document/AlbumFormat.h"

#include <algorithm>
#include <cstdio>

namespace AlbumFormat {

namespace {
// Pads the password field and fills the reserved characters.
constexpr char Filler = '#';
constexpr size_t ReservedLength = 12;
} // namespace

std::string HeaderLine() {
    char versions[32];
    // "%6.6d" writes at least six digits, padded with zeros: 42 becomes "000042".
    std::snprintf(versions, sizeof versions, "%6.6d:%6.6d", FormatVersion, ProgramVersion);
    return "[" + std::string(Signature) + " |" + versions + "]\r\n";
}

std::optional<std::string> FixedDigits(std::uint64_t value, int width) {
    std::string digits = std::to_string(value);
    // 42 at width 4 gives "0042"; 12345 at width 4 gives nothing, and the callers treat that as a
    // failed write.
    if (digits.size() > static_cast<size_t>(width)) return std::nullopt;
    return std::string(static_cast<size_t>(width) - digits.size(), '0') + digits;
}

std::optional<std::uint64_t> ParseDigits(std::string_view field) {
    // At most 18 digits, so the value stays below 10^18 and cannot overflow 64 bits.
    if (field.empty() || field.size() > 18) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

std::optional<std::string> PlainTrailer(std::uint64_t checksum, std::string_view password) {
    // Longer passwords are cut to MaxPassword; the field is then padded with Filler to a fixed
    // width and followed by the reserved characters.
    password = password.substr(0, MaxPassword);
    auto plain = FixedDigits(checksum, ChecksumDigits);
    if (!plain) return std::nullopt;
    *plain += *FixedDigits(password.size(), 2);
    *plain += password;
    plain->append(MaxPassword - password.size(), Filler);
    plain->append(ReservedLength, Filler);
    return plain;
}

std::optional<TrailerFields> ParsePlainTrailer(std::string_view plain) {
    if (plain.size() < ChecksumDigits + 2) return std::nullopt;
    const auto checksum = ParseDigits(plain.substr(0, ChecksumDigits));
    const auto length = ParseDigits(plain.substr(ChecksumDigits, 2));
    if (!checksum || !length || *length > MaxPassword) return std::nullopt;
    const size_t start = ChecksumDigits + 2;
    // The padding and reserved characters after the password are not checked.
    if (plain.size() < start + *length) return std::nullopt;
    return TrailerFields{*checksum, std::string(plain.substr(start, *length))};
}

std::string JoinProperties(const AlbumProperties& p) {
    std::string text;
    for (const std::string* field : {&p.Title, &p.Author, &p.Company, &p.EMail}) {
        text += *field;
        text += PropertySeparator;
    }
    return text + p.Comments;
}

AlbumProperties SplitProperties(std::string_view text) {
    AlbumProperties p;
    for (std::string* field : {&p.Title, &p.Author, &p.Company, &p.EMail}) {
        // A missing separator gives npos, which is clamped to the end, so that field takes the
        // rest and every later field is empty: "T", a separator, then "A" gives Title "T", Author
        // "A" and the rest empty.
        const size_t end = std::min(text.find(PropertySeparator), text.size());
        *field = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    p.Comments = text;
    return p;
}

} // namespace AlbumFormat
