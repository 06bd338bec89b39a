#pragma once

#include <string>
#include <string_view>

// The scrambler of the album trailer, which hides the checksum and the
// password from a casual look into the file. Bytes in, bytes out.

// Trims blanks and control characters from both ends, then turns each of
// the n remaining characters into three printable ones (codes 34 to 124):
// the result is 3n characters, empty for an empty input.
std::string ScrambleText(std::string_view s);

// The inverse; empty when the trimmed text is empty or its length is not a
// multiple of three.
std::string UnscrambleText(std::string_view s);
