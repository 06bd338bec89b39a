#include "document/PageFiles.h"

#include "core/Cp1252.h"
#include "core/Parsing.h"
#include "core/Records.h"
#include "core/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// No page comes near a kilometre; a larger length in a page file is damage,
// and letting it through would overflow the pixel arithmetic of drawing.
constexpr double MaxStoredLength = 1e6;

// The file form of a text (see FileText), at most `maxBytes` bytes. A line
// break inside a value would shift every line after it and lose the page on
// the next load, so any that slipped into a text becomes a blank.
std::string LineBytes(const std::string& utf8, size_t maxBytes = std::string::npos) {
    std::string bytes = FileText(utf8, maxBytes);
    std::replace_if(
        bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return bytes;
}

// Plain ASCII without line breaks is its own file form.
bool IsPlain(char c) {
    return static_cast<unsigned char>(c) < 0x80 && c != '\r' && c != '\n';
}

} // namespace

std::string PageFileWriter::Bytes() && {
    bytes.resize(used);
    return std::move(bytes);
}

void PageFileWriter::Grow(std::size_t n) {
    bytes.resize(std::max(2 * bytes.size(), used + n + 1024));
}

void PageFileWriter::Line(std::string_view cp1252) {
    char* at = Room(cp1252.size());
    EndLine(std::copy(cp1252.begin(), cp1252.end(), at));
}

void PageFileWriter::Real(double value) {
    EndLine(FormatRealTo(Room(RealTextRoom), value, '.'));
}
void PageFileWriter::Integer(std::int32_t value) {
    constexpr std::size_t Digits = 11; // "-2147483648"
    char* at = Room(Digits);
    EndLine(std::to_chars(at, at + Digits, value).ptr);
}
void PageFileWriter::Color(ColorRef value) {
    EndLine(FormatColorTo(Room(ColorTextRoom), value));
}

// Nearly every text is plain and copied as it is checked; the line is
// ended only once the whole text has proved plain.
void PageFileWriter::String(const std::string& value) {
    char* at = Room(value.size());
    for (const char c : value) {
        if (!IsPlain(c)) return Line(LineBytes(value));
        *at++ = c;
    }
    EndLine(at);
}

// Three characters on disk, where every character is one byte.
void PageFileWriter::Style(const std::string& value) {
    constexpr std::size_t Length = 3;
    char* at = Room(Length);
    std::size_t n = 0;
    for (const char c : value) {
        if (!IsPlain(c)) return Line(LineBytes(value, Length));
        if (n < Length) at[n++] = c;
    }
    EndLine(at + n);
}

void PageFileWriter::Align(std::uint8_t value) {
    Letter(value == AlignRight ? 'R' : value == AlignCentre ? 'C' : 'L');
}

void PageFileWriter::Bool(bool value) {
    Letter(value ? 'Y' : 'N');
}

PageFileReader::PageFileReader(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (bytes)
        lines = SplitTextLines(*bytes);
    else
        failed = true;
}

const std::string* PageFileReader::Take() {
    if (failed || next >= lines.size()) {
        failed = true;
        return nullptr;
    }
    return &lines[next++];
}

void PageFileReader::Real(double& value) {
    const std::string* line = Take();
    if (!line) return;
    const auto parsed = ParseReal(*line);
    if (parsed && std::fabs(*parsed) <= MaxStoredLength)
        value = *parsed;
    else
        failed = true;
}

void PageFileReader::Integer(std::int32_t& value) {
    const std::string* line = Take();
    if (!line) return;
    if (const auto parsed = ParseInteger(*line))
        value = *parsed;
    else
        failed = true;
}

void PageFileReader::Color(ColorRef& value) {
    const std::string* line = Take();
    if (!line) return;
    if (const auto parsed = ParseColor(*line))
        value = *parsed;
    else
        failed = true;
}

void PageFileReader::String(std::string& value) {
    if (const std::string* line = Take()) value = TextFromFile(*line);
}

void PageFileReader::Style(std::string& value) {
    if (const std::string* line = Take()) value = TextFromFile(line->substr(0, 3));
}

// The program writes only L, R and C; anything else reads as left.
void PageFileReader::Align(std::uint8_t& value) {
    const std::string* line = Take();
    if (!line) return;
    value = *line == "R" ? AlignRight : *line == "C" ? AlignCentre : AlignLeft;
}

void PageFileReader::Bool(bool& value) {
    if (const std::string* line = Take()) value = *line == "Y";
}
