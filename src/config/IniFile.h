#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A classic INI document: "[Section]" lines open sections, "Key=Value" lines
// follow. Section and key names match without regard to case. On disk the
// text is Windows-1252 with CR LF line ends, so files from Windows read back
// unchanged; a line beyond Windows-1252 is UTF-8. In memory it is UTF-8.
//
// Reading never fails: lines without '=', keys before the first section and
// anything else it cannot use are ignored, and of two equal keys in a section
// the first counts, as the Windows profile functions do. Comment lines (";")
// and the other ignored lines are kept in their place and written back. Writing updates a key
// in place or appends it to its section (the section is appended when new), so
// a fresh document lists sections and keys in the order they were written.
class IniFile {
public:
    IniFile() = default;
    static IniFile FromBytes(std::string_view bytes);
    // A missing or unreadable file gives an empty document.
    static IniFile FromFile(const std::string& path);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // Decimal, or "$"/"0x" and hex digits; anything else gives the fallback.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

    std::string ToBytes() const;
    // Writes the whole document; false when the file cannot be written.
    bool SaveToFile(const std::string& path) const;

private:
    struct Entry {
        std::string key; // empty for a kept line
        std::string value;
        std::string kept; // a comment or other line without a key, as read
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, size_t> index; // upper-case key -> entry
    };

    const Section* FindSection(std::string_view name) const;
    Section& SectionFor(std::string_view name);
    static void Put(Section& section, std::string_view key, std::string_view value, bool replace);

    std::vector<std::string> preamble; // kept lines before the first section
    std::vector<Section> sections;
    std::unordered_map<std::string, size_t> sectionIndex; // upper-case name -> section
};
