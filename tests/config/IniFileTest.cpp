/*
 * Tests IniFile, an in-memory INI document built from bytes or a file. It answers ReadString and
 * ReadInteger with a fallback and changes keys through WriteString and WriteInteger before ToBytes
 * or SaveToFile. The tests cover case-insensitive lookup, merging of repeated sections, integer
 * parsing, Windows-1252 text with CR LF line ends, non-key lines kept in place, and round-trips of
 * random bytes.
 */
#include "config/IniFile.h"

#include "core/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>

namespace {

TEST(IniFile, FindsSectionsAndKeysWithoutRegardToCase) {
    // Keys before any section, lines without '=', an empty key and ';' comment lines are not keys.
    // Of two keys with the same name the first wins, keys and values are trimmed, and a repeated
    // section header merges into the first section.
    const auto ini = IniFile::FromBytes("stray=before any section\r\n"
                                        "[Album Prop]\r\n"
                                        "  Title  =  My Album  \r\n"
                                        "no equals sign here\r\n"
                                        "=no key\r\n"
                                        "TITLE=second title loses\r\n"
                                        "; a comment=not a key\r\n"
                                        "[Other]\n"
                                        "Key=lf only\n"
                                        "[album prop]\r\n"
                                        "Extra=merged into the first section\r\n"
                                        "Empty=\r\n");
    EXPECT_EQ(ini.ReadString("album prop", "title", "-"), "My Album");
    EXPECT_EQ(ini.ReadString("ALBUM PROP", "Extra", "-"), "merged into the first section");
    EXPECT_EQ(ini.ReadString("Album Prop", "Empty", "-"), "");
    EXPECT_EQ(ini.ReadString("Other", "key", "-"), "lf only");
    EXPECT_EQ(ini.ReadString("Album Prop", "Missing", "-"), "-");
    EXPECT_EQ(ini.ReadString("Nowhere", "Title", "-"), "-");
    EXPECT_FALSE(ini.Find("Album Prop", "no equals sign here"));
    EXPECT_FALSE(ini.Find("Album Prop", "; a comment"));
    EXPECT_FALSE(ini.Find("", "stray"));
}

TEST(IniFile, ReadsIntegersInDecimalOrHexAndFallsBackOnAnythingElse) {
    // $FF and 0x10 are hexadecimal. Trailing letters, an empty value and a value too large for the
    // integer type all fall back to the default.
    const auto ini = IniFile::FromBytes("[N]\r\na=42\r\nb=-7\r\nc=$FF\r\nd=0x10\r\ne=12abc\r\n"
                                        "f=\r\ng=99999999999\r\n");
    EXPECT_EQ(ini.ReadInteger("N", "a", 0), 42);
    EXPECT_EQ(ini.ReadInteger("N", "b", 0), -7);
    EXPECT_EQ(ini.ReadInteger("N", "c", 0), 255);
    EXPECT_EQ(ini.ReadInteger("N", "d", 0), 16);
    for (const char* key : {"e", "f", "g", "missing"})
        EXPECT_EQ(ini.ReadInteger("N", key, 5), 5) << key;
}

TEST(IniFile, WritesSectionsAndKeysInTheOrderWrittenAsWindows1252WithCrLf) {
    IniFile ini;
    ini.WriteString("B", "Name", "M\xC3\xBCller"); // "Müller" in UTF-8
    ini.WriteInteger("A", "Count", 3);
    // The CR and LF inside the value each become a space, so the value stays on one line as "two
    // lines".
    ini.WriteString("b", "Second", "two\r\nlines");
    ini.WriteString("B", "NAME", "Meier"); // replaces in place, keeps the first spelling
    // Sections appear in the order first written, with a blank line between them, and "b" joins
    // the existing "B" section.
    EXPECT_EQ(ini.ToBytes(), "[B]\r\nName=Meier\r\nSecond=two  lines\r\n\r\n[A]\r\nCount=3\r\n");

    ini.WriteString("B", "Name", "M\xC3\xBCller");
    TempDir dir;
    ASSERT_TRUE(ini.SaveToFile(dir.file("t.ini")));
    const auto bytes = ReadFileBytes(dir.file("t.ini"));
    ASSERT_TRUE(bytes);
    // On disk, ü is the single Windows-1252 byte 0xFC, and reading the file converts it back to
    // UTF-8.
    EXPECT_NE(bytes->find("Name=M\xFCller\r\n"), std::string::npos);
    EXPECT_EQ(IniFile::FromFile(dir.file("t.ini")).ReadString("B", "Name", ""), "M\xC3\xBCller");
    // Saving into a directory that does not exist returns false.
    EXPECT_FALSE(ini.SaveToFile(dir.file("no/such/dir/t.ini")));
}

// A rewrite keeps what a person wrote into the file besides keys.
TEST(IniFile, CommentsAndOtherLinesStayInTheirPlace) {
    const std::string bytes = "; Mountrix settings\r\n[A]\r\n; the grid, in mm\r\nGrid=5\r\n"
                              "not a key\r\n=no name\r\n[B]\r\nX=1\r\n; last\r\n";
    IniFile ini = IniFile::FromBytes(bytes);
    EXPECT_EQ(ini.ReadString("A", "Grid", ""), "5");
    ini.WriteString("A", "Grid", "2.5");
    ini.WriteString("A", "New", "n");
    // The edited value stays where it was, and the new key goes after the last line of its
    // section, the non-key lines included. A blank line is put before each section header that
    // does not start the file.
    EXPECT_EQ(ini.ToBytes(), "; Mountrix settings\r\n\r\n[A]\r\n; the grid, in mm\r\nGrid=2.5\r\n"
                             "not a key\r\n=no name\r\nNew=n\r\n\r\n[B]\r\nX=1\r\n; last\r\n");
}

TEST(IniFile, MissingFileIsEmpty) {
    TempDir dir;
    // A missing file gives an empty document rather than an error.
    EXPECT_EQ(IniFile::FromFile(dir.file("absent.ini")).ToBytes(), "");
    EXPECT_EQ(IniFile::FromFile(dir.path()).ToBytes(), ""); // a directory, not a file
}

TEST(IniFile, SurvivesGarbage) {
    using namespace std::string_literals;
    // The alphabet mixes INI syntax characters with high bytes and a NUL; the s suffix keeps the
    // NUL in the string. The fixed seed makes every run use the same inputs.
    const std::string alphabet = "[]=;\r\n\t ab$0x9\xFC\xFF\0"s;
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        // Each round uses 0 to 399 random bytes.
        std::string bytes(random() % 400, ' ');
        for (auto& c : bytes)
            c = alphabet[random() % alphabet.size()];
        const auto ini = IniFile::FromBytes(bytes);
        // Whatever was understood reads back the same after a save.
        const auto again = IniFile::FromBytes(ini.ToBytes());
        EXPECT_EQ(again.ToBytes(), ini.ToBytes());
    }
}

} // namespace
