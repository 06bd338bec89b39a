/*
 * Checks the stamp list reader and the CSV line splitter it builds on. ReadStampList turns a
 * spreadsheet export with a header row, or a header-less list of '~'-separated fields, into items
 * (stamps, row ends, headings, page breaks) and numbered problems. Read gives every test 25 × 30
 * mm as the size for stamps without one, and "/lists" as the folder that relative picture paths
 * are joined to.
 */
#include "editing/StampList.h"

#include "core/CsvLine.h"

#include <gtest/gtest.h>

namespace {

const auto NoPictures = [](const std::string&) { return false; };

StampList Read(std::string_view text) {
    return ReadStampList(text, 25, 30, "/lists", NoPictures);
}

// The list as one letter an item (S stamp, R row end, H heading, P page
// break), to compare structure at a glance.
std::string Shape(const StampList& list) {
    // Indexes "SRHP" by the item's What value, so that enum must keep its four values as 0 to 3 in
    // this order.
    std::string shape;
    for (const StampListItem& item : list.Items)
        shape += "SRHP"[static_cast<int>(item.What)];
    return shape;
}

} // namespace

TEST(CsvLineTest, QuotesSeparatorsAndBlanks) {
    struct Case {
        const char* line;
        char separator;
        std::vector<std::string> fields;
    };
    // Blanks around a field are trimmed, quoted or not, and a doubled quote inside quotes yields
    // one quote. A trailing separator adds an empty last field, and an empty line is one empty
    // field.
    const Case cases[] = {
        {"a,b,,c", ',', {"a", "b", "", "c"}},
        {" a ; b ;c", ';', {"a", "b", "c"}},
        {"a\tb c\t", '\t', {"a", "b c", ""}},
        {"\"12a, red\",5", ',', {"12a, red", "5"}},
        {"\"say \"\"hi\"\"\" ;x", ';', {"say \"hi\"", "x"}},
        {"  \"q\"  ,x", ',', {"q", "x"}},
        {"\"a;b\";\"\"", ';', {"a;b", ""}},
        {"", ',', {""}},
    };
    // One vector for every line, as a reader keeps it: nothing of a longer
    // line stays behind for a shorter one.
    std::vector<std::string> fields;
    for (const Case& c : cases) {
        ASSERT_TRUE(SplitCsvLine(c.line, c.separator, fields)) << c.line;
        EXPECT_EQ(fields, c.fields) << c.line;
    }
    // An unclosed quote, or text after a closing quote, fails the line and leaves the vector
    // empty.
    for (const char* bad : {"\"open,b", "\"a\"b,c"}) {
        EXPECT_FALSE(SplitCsvLine(bad, ',', fields)) << bad;
        EXPECT_TRUE(fields.empty()) << bad;
    }
    // With one of each in the header, a tab is chosen over a semicolon, and a semicolon over a
    // comma.
    EXPECT_EQ(CsvSeparatorOf("catalog\twidth;x,y"), '\t');
    EXPECT_EQ(CsvSeparatorOf("catalog;width,x"), ';');
    EXPECT_EQ(CsvSeparatorOf("catalog,width"), ',');
}

TEST(StampListTest, SpreadsheetColumnsInAnyOrderCaseAndSeparator) {
    // Header names match in any case, the unknown "notes" column is skipped, and a leading UTF-8
    // byte order mark, CR LF ends and a missing final newline are all accepted.
    for (const char* text :
         {"Width,CATALOG,notes,Denomination,height\n24,12a,\"mint, hinged\",\"5c, red\",30\n",
          "width;catalog;notes;denomination;height\r\n24;12a;mint, hinged;5c, red;30\r\n",
          "\xEF\xBB\xBFwidth\tcatalog\tnotes\tdenomination\theight\n24\t12a\tx\t5c, red\t30"}) {
        const StampList list = Read(text);
        ASSERT_TRUE(list.Problems.empty()) << text << DescribeProblems(list.Problems);
        ASSERT_EQ(Shape(list), "S") << text;
        const StampEntry& s = list.Items[0].Stamp;
        EXPECT_EQ(s.Catalog, "12a");
        EXPECT_EQ(s.Denomination, "5c, red");
        EXPECT_DOUBLE_EQ(s.Width, 24);
        EXPECT_DOUBLE_EQ(s.Height, 30);
        EXPECT_EQ(list.Items[0].Line, 2);
    }
}

TEST(StampListTest, RowsHeadingsPageBreaksAndDefaultSizes) {
    // Empty or 0 sizes take the defaults: "1,," gives 25 × 30 and "2,0,31" gives 25 × 31. The
    // relative picture is joined to "/lists", and a line of empty fields ends the row like a blank
    // line.
    const StampList csv = Read("catalog,width,height,picture,alt\n"
                               "# Definitives\n"
                               "1,,\n"
                               "2,0,31,pics/2.png,B7\n"
                               ",,\n"
                               "---\n"
                               "3,20\n"
                               "\n");
    ASSERT_TRUE(csv.Problems.empty()) << DescribeProblems(csv.Problems);
    EXPECT_EQ(Shape(csv), "HSSRPSR");
    EXPECT_EQ(csv.Items[0].Heading, "Definitives");
    EXPECT_DOUBLE_EQ(csv.Items[1].Stamp.Width, 25);
    EXPECT_DOUBLE_EQ(csv.Items[1].Stamp.Height, 30);
    EXPECT_DOUBLE_EQ(csv.Items[2].Stamp.Width, 25);
    EXPECT_DOUBLE_EQ(csv.Items[2].Stamp.Height, 31);
    EXPECT_EQ(csv.Items[2].Stamp.Picture, "/lists/pics/2.png");
    EXPECT_EQ(csv.Items[2].Stamp.Alt, "B7");
    EXPECT_EQ(csv.StampCount(), 3);

    // No header here; the fields run picture, catalogue, denomination, width, height, alternate.
    // The CR LF blank line ends a row, and since the list ends without a blank line, no row end
    // follows the last stamp, unlike the CSV list above.
    const StampList tallyra = Read("# Airmail\n"
                                   "/p/a.bmp~C1~10c blue~40~24~A9\r\n"
                                   "stamp2.bmp~C2~15c~~\r\n"
                                   "\r\n"
                                   "/p/c.bmp~C3~20c~30~0\n");
    ASSERT_TRUE(tallyra.Problems.empty()) << DescribeProblems(tallyra.Problems);
    EXPECT_EQ(Shape(tallyra), "HSSRS");
    EXPECT_EQ(tallyra.Items[1].Stamp.Alt, "A9");
    EXPECT_EQ(tallyra.Items[1].Stamp.Picture, "/p/a.bmp");
    EXPECT_DOUBLE_EQ(tallyra.Items[2].Stamp.Width, 25);
    EXPECT_DOUBLE_EQ(tallyra.Items[2].Stamp.Height, 30);
    EXPECT_EQ(tallyra.Items[2].Stamp.Picture, "/lists/stamp2.bmp");
    EXPECT_DOUBLE_EQ(tallyra.Items[4].Stamp.Height, 30);
}

TEST(StampListTest, EveryBadLineIsReportedWithItsNumber) {
    // Reading goes on past a bad line, so every problem is collected with its own number.
    const StampList csv = Read("catalog;width;height\n"
                               "1;24;30\n"
                               "2;wide;30\n"
                               "3;24;-5\n"
                               "\"4;24;30\n"
                               "#\n"
                               "5;24;30\n"
                               "6;0.004;30\n"
                               "7;24;0.005\n" // a half rounds to the even hundredth
                               "8;0.006;0.01\n");
    const std::vector<StampListProblem> expected = {
        {3, "the width \"wide\" is not a number"},
        {4, "the height \"-5\" is negative"},
        {5, "a quoted field is not closed properly"},
        {6, "a heading needs its text after \"#\""},
        {8, "the width \"0.004\" rounds to 0 mm (sizes are kept in hundredths of a millimetre)"},
        {9, "the height \"0.005\" rounds to 0 mm (sizes are kept in hundredths of a millimetre)"},
    };
    EXPECT_EQ(csv.Problems, expected);
    EXPECT_EQ(DescribeProblem(csv.Problems[0]), "line 3: the width \"wide\" is not a number");

    const StampList tallyra =
        Read("/p/a.bmp~1~2~24~30\n/p/b.bmp~1~2\n/p/c.bmp~1~2~24~tall\n/p/d.bmp~1~2~24~0.004\n");
    ASSERT_EQ(tallyra.Problems.size(), 3u);
    EXPECT_EQ(tallyra.Problems[0].Line, 2);
    for (const int line : {3, 4})
        EXPECT_EQ(
            tallyra.Problems[static_cast<std::size_t>(line - 2)],
            (StampListProblem{line, "the width or height is not a valid size (0.01 to 1000 mm)"}));

    EXPECT_EQ(Read("name,price\nPenny Black,100\n").Problems.front().Line, 1);
    EXPECT_EQ(Read("catalog,Catalog\n").Problems.front(),
              (StampListProblem{1, "the column \"catalog\" is named twice"}));
    EXPECT_EQ(Read("# Only a heading\n\n").Problems,
              (std::vector<StampListProblem>{{0, "the list holds no stamps"}}));
}
