#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The fixed parts of the album file (".mxa"). Writer and reader take every
// constant from here, so the two cannot drift apart.
//
//   "[Mountrix Album File |011001:023001]" CR LF
//   page count (6 digits) CR LF, current page (6 digits) CR LF
//   per page: name (8) CR LF, .PAG size (8 digits) CR LF, the .PAG bytes,
//             .OBJ size (8 digits) CR LF, the .OBJ bytes
//   trailer (117 scrambled characters) CR LF
//   properties length (4 digits) CR LF, the properties, CR LF
namespace AlbumFormat {

constexpr std::string_view Signature = "Mountrix Album File";
constexpr int FormatVersion = 11001;
constexpr int ProgramVersion = 23001;

// Key of the trailer scrambler: 43 printable characters.
constexpr std::string_view TrailerKey = "Qm7#Vx2@Lp9&Tr4!Hd8*Ks3%Wz6^Bn1$Fg5+Jc0=Ye?";

constexpr int CountDigits = 6;    // page count, current page
constexpr int NameLength = 8;     // "T" + seven digits
constexpr int SizeDigits = 8;     // size of a page file
constexpr int ChecksumDigits = 9; // page count plus all page file sizes
constexpr int PropertiesDigits = 4;
constexpr size_t LineEnd = 2; // CR LF

constexpr size_t PlainTrailerLength = 39;
constexpr size_t TrailerLength = 3 * PlainTrailerLength; // scrambled
constexpr size_t MaxPassword = 16;
constexpr size_t MaxProperties = 9999;
constexpr char PropertySeparator = '\a'; // BEL

// "[" + Signature + " |011001:023001]" + CR LF.
std::string HeaderLine();

// `value` as exactly `width` digits with leading zeros; nothing when it
// does not fit.
std::optional<std::string> FixedDigits(std::uint64_t value, int width);
// A field of digits only; nothing for anything else (blanks, signs, junk).
std::optional<std::uint64_t> ParseDigits(std::string_view field);

// The 39-character trailer before scrambling: checksum, password length,
// the password padded to 16, then 12 reserved characters. The padding and
// the reserved characters are printable and not blank, because the
// scrambler trims blanks at the ends of what it is given. `password` is
// Windows-1252 and at most 16 bytes (longer ones are cut). Nothing when the
// checksum needs more than nine digits.
std::optional<std::string> PlainTrailer(std::uint64_t checksum, std::string_view password);

struct TrailerFields {
    std::uint64_t Checksum = 0;
    std::string Password; // Windows-1252, empty for none
};
// Reads an unscrambled trailer; nothing when its fields are not there.
std::optional<TrailerFields> ParsePlainTrailer(std::string_view plain);

struct AlbumProperties {
    std::string Title, Author, Company, EMail, Comments;
    bool operator==(const AlbumProperties&) const = default;
};
// The five properties separated by BEL. Comments may hold line breaks.
std::string JoinProperties(const AlbumProperties& p);
// Each of the first four fields ends at the next BEL; the comments are all
// that follows the fourth. Missing separators leave the later fields empty.
AlbumProperties SplitProperties(std::string_view text);

} // namespace AlbumFormat
