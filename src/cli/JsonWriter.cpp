/*
 * Writes JSON straight to a stream, keeping one flag per open level that says whether anything was
 * written in it yet, which places commas and two-space indentation. BeginObject, Field("a", 1),
 * EndObject gives {, a newline, two spaces, "a": 1, a newline, then } and a final newline.
 */
#include "cli/JsonWriter.h"

#include "core/Parsing.h"

#include <cstdio>

void JsonWriter::NewLine() {
    out << '\n' << std::string(2 * empty.size(), ' ');
}

void JsonWriter::BeforeValue() {
    // A value after a key goes on the same line, with no comma.
    if (afterKey) {
        afterKey = false;
        return;
    }
    // At top level there is no separator.
    if (empty.empty()) return;
    if (!empty.back()) out << ',';
    empty.back() = false;
    NewLine();
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    Quoted(key);
    out << ": ";
    afterKey = true;
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    out << bracket;
    empty.push_back(true);
}

void JsonWriter::Close(char bracket) {
    // The level is popped before NewLine, so the closing bracket takes its parent's indentation;
    // an empty level closes as {} or [].
    const bool wasEmpty = empty.back();
    empty.pop_back();
    if (!wasEmpty) NewLine();
    out << bracket;
    if (empty.empty()) out << '\n';
}

void JsonWriter::String(std::string_view s) {
    BeforeValue();
    Quoted(s);
}

void JsonWriter::Quoted(std::string_view s) {
    out << '"';
    for (const char c : s) {
        switch (c) {
        case '"':
            out << "\\\"";
            break;
        case '\\':
            out << "\\\\";
            break;
        case '\n':
            out << "\\n";
            break;
        case '\r':
            out << "\\r";
            break;
        case '\t':
            out << "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out << escape;
            } else {
                out << c;
            }
        }
    }
    out << '"';
}

// Fifteen significant digits, as the page files hold them.
void JsonWriter::Number(double value) {
    BeforeValue();
    out << FormatReal(value, '.');
}

void JsonWriter::Integer(std::int64_t value) {
    BeforeValue();
    out << value;
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out << (value ? "true" : "false");
}
