/*
 * Splits a line field by field, writing into `fields` by position and shrinking it to the count at
 * the end, so strings left from a longer earlier line are reused and then dropped.
 */
#include "core/CsvLine.h"

#include "core/Text.h"

#include <algorithm>

bool SplitCsvLine(std::string_view line, char separator, std::vector<std::string>& fields) {
    size_t count = 0;
    const auto fail = [&] {
        fields.clear();
        return false;
    };
    size_t at = 0;
    while (true) {
        // Blanks before an opening quote do not count.
        size_t start = at;
        // The separator test keeps a tab separator from being skipped as a blank, which would
        // merge an empty field into the next one.
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t') &&
               line[start] != separator)
            ++start;
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (start < line.size() && line[start] == '"') {
            size_t i = start + 1;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] != '"') {
                    field += line[i++];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    i += 2;
                } else {
                    closed = true;
                    ++i;
                    break;
                }
            }
            if (!closed) return fail();
            while (i < line.size() && line[i] != separator) {
                if (line[i] != ' ' && line[i] != '\t') return fail();
                ++i;
            }
            at = i;
        } else {
            // An unquoted field runs from `at`, blanks included, and TrimView removes them.
            const size_t end = line.find(separator, at);
            field = TrimView(
                line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
            at = end == std::string_view::npos ? line.size() : end;
        }
        // A separator as the last character loops once more and adds an empty field, so "a," gives
        // "a" and ""; an empty line gives one empty field.
        if (at >= line.size()) break;
        ++at; // past the separator
    }
    fields.resize(count);
    return true;
}

char CsvSeparatorOf(std::string_view header) {
    if (header.find('\t') != std::string_view::npos) return '\t';
    if (header.find(';') != std::string_view::npos) return ';';
    return ',';
}
