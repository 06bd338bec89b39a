#pragma once

#include "core/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The line codecs of the page files: one value per line, CR LF, texts as
// FileText writes them (Windows-1252, or UTF-8 beyond it). Reals are written with a full stop and
// read with either separator, so pages move between machines whatever their locale.

// Collects a page file's lines; the page store writes them out whole (see
// WritePageFiles), so a file on disk is always complete.
class PageFileWriter {
public:
    void Real(double value);
    void Integer(std::int32_t value);
    void Color(ColorRef value);
    void String(const std::string& value);
    void Style(const std::string& value);
    void Align(std::uint8_t value);
    void Bool(bool value);

    std::string_view Bytes() const& { return {bytes.data(), used}; }
    std::string Bytes() &&;

private:
    void Line(std::string_view cp1252);
    // Lines are written straight into the buffer: Room makes room for `n`
    // more bytes and tells where they go, EndLine ends the line written
    // there at `end`.
    char* Room(std::size_t n) {
        n += 2; // the line end
        if (bytes.size() - used < n) Grow(n);
        return bytes.data() + used;
    }
    void Grow(std::size_t n);
    void EndLine(char* end) {
        *end++ = '\r';
        *end++ = '\n';
        used = static_cast<std::size_t>(end - bytes.data());
    }
    void Letter(char letter) {
        char* at = Room(1);
        *at = letter;
        EndLine(at + 1);
    }

    std::string bytes; // its size is the room; the first `used` bytes are written
    std::size_t used = 0;
};

class PageFileReader {
public:
    // The file's lines, undecoded; a missing or unreadable file has none
    // and reads as Failed().
    explicit PageFileReader(const std::string& path);

    void Real(double& value);
    void Integer(std::int32_t& value);
    void Color(ColorRef& value);
    void String(std::string& value);
    void Style(std::string& value);
    void Align(std::uint8_t& value);
    void Bool(bool& value);

    // Lines not read yet.
    size_t Remaining() const { return failed ? 0 : lines.size() - next; }
    // A missing file, a line that did not convert, or a read past the end.
    bool Failed() const { return failed; }

private:
    // The next line, or nothing once the reader has failed or run out.
    const std::string* Take();

    std::vector<std::string> lines;
    size_t next = 0;
    bool failed = false;
};
