#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Files of albums and settings are Windows-1252 text; memory holds UTF-8.
std::string Utf8FromCp1252(std::string_view bytes);
// Characters without a Windows-1252 form become '?'.
std::string Cp1252FromUtf8(std::string_view utf8);
// The Windows-1252 form, or nothing when a character has none.
std::optional<std::string> ExactCp1252(std::string_view utf8);

// True when the bytes are valid UTF-8 holding at least one multi-byte
// sequence; plain ASCII does not count.
bool IsMultiByteUtf8(std::string_view bytes);

// How the program writes a text into its files: the Windows-1252 bytes
// whenever they can hold it (so files stay as albums made on Windows have
// them), UTF-8 for a text beyond them (a Cyrillic folder name), cut to at
// most `maxBytes` bytes without splitting a character. A Windows-1252 form
// that would read back as UTF-8 ("Ã©") is written as UTF-8 too.
std::string FileText(std::string_view utf8, std::size_t maxBytes = std::string_view::npos);

// How it reads one back: bytes that are valid UTF-8 with multi-byte
// sequences are UTF-8, anything else is Windows-1252.
std::string TextFromFile(std::string_view bytes);
