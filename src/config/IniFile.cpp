/*
 * Parses INI text into ordered sections of entries, looks keys up, changes them and writes the
 * whole document back. Each section and key has an upper-cased index entry holding its position in
 * the vector, so lookups ignore case while the vectors keep file order, and positions stay valid
 * as the vectors grow. Parsing and writing share Put, which differs only in whether a repeated key
 * replaces the stored value.
 */
#include "config/IniFile.h"

#include "core/Cp1252.h"
#include "core/Parsing.h"
#include "core/ReplacingFile.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>

namespace {

// A value must stay on its own line, so line breaks inside it become blanks.
std::string OneLine(std::string_view value) {
    std::string s(value);
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return s;
}

} // namespace

IniFile IniFile::FromBytes(std::string_view bytes) {
    IniFile ini;
    Section* current = nullptr; // lines before the first section belong to no section
    // Comments and other lines that hold no key are kept where they stand,
    // so that rewriting the file loses nothing a person wrote into it.
    auto keep = [&](const std::string& line) {
        if (current)
            current->entries.push_back(Entry{"", "", line});
        else
            ini.preamble.push_back(line);
    };
    for (const auto& raw : SplitTextLines(bytes)) {
        // Each line is converted from its on-disk encoding and trimmed; blank lines are dropped
        // and not written back, since ToBytes adds its own between sections.
        const std::string line = Trim(TextFromFile(raw));
        if (line.empty()) continue;
        if (line[0] == ';') {
            keep(line);
            continue;
        }
        if (line[0] == '[') {
            const auto close = line.find(']');
            // The name runs to the first ']' or, without one, to the end: "[ Colors ]" gives
            // "Colors". A repeated header, in any case, reopens the first section of that name.
            const std::string name =
                Trim(line.substr(1, close == std::string::npos ? close : close - 1));
            current = &ini.SectionFor(name);
            continue;
        }
        const auto equals = line.find('=');
        // A line without '=' or with nothing before it is kept as it stands, not read as a key.
        const std::string key = equals == std::string::npos ? "" : Trim(line.substr(0, equals));
        if (!current || key.empty()) {
            keep(line);
            continue;
        }
        // Reading does not replace, so of "Size=1" then "size=2" in one section the value 1 stays.
        Put(*current, key, Trim(line.substr(equals + 1)), false);
    }
    return ini;
}

IniFile IniFile::FromFile(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    return bytes ? FromBytes(*bytes) : IniFile();
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const auto it = sectionIndex.find(UpperAscii(name));
    return it == sectionIndex.end() ? nullptr : &sections[it->second];
}

IniFile::Section& IniFile::SectionFor(std::string_view name) {
    // The position is taken before push_back, so a new name indexes the section about to be
    // appended; the stored name keeps the case of its first use.
    const auto [it, added] = sectionIndex.emplace(UpperAscii(name), sections.size());
    if (added) sections.push_back(Section{std::string(name), {}, {}});
    return sections[it->second];
}

void IniFile::Put(Section& section, std::string_view key, std::string_view value, bool replace) {
    // emplace adds only when the upper-case key is new; an existing key keeps its first spelling
    // and its place.
    const auto [it, added] = section.index.emplace(UpperAscii(key), section.entries.size());
    if (added)
        section.entries.push_back(Entry{std::string(key), std::string(value), {}});
    else if (replace)
        section.entries[it->second].value = value;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    if (!s) return std::nullopt;
    const auto it = s->index.find(UpperAscii(key));
    if (it == s->index.end()) return std::nullopt;
    return s->entries[it->second].value;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    auto value = Find(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const {
    const auto value = Find(section, key);
    if (!value) return fallback;
    return ParseInteger(*value).value_or(fallback);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Put(SectionFor(section), key, OneLine(value), true);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

std::string IniFile::ToBytes() const {
    std::vector<std::string> lines = preamble;
    for (const auto& section : sections) {
        // A blank line separates each section from whatever came before it, but none opens a
        // document without preamble.
        if (!lines.empty()) lines.emplace_back();
        lines.push_back("[" + section.name + "]");
        for (const auto& entry : section.entries)
            lines.push_back(entry.key.empty() ? entry.kept : entry.key + "=" + entry.value);
    }
    return JoinTextLines(lines);
}

// Through a temporary file renamed over the old one, which stays as it was
// when anything fails (a full disk); a file that already holds these bytes
// is left alone.
bool IniFile::SaveToFile(const std::string& path) const {
    const std::string bytes = ToBytes();
    // A missing file never compares equal, so it is always written.
    if (ReadFileBytes(path) == bytes) return true;
    ReplacingFile file(path);
    return file.Write(bytes) && file.Commit();
}
