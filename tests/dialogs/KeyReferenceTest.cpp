/*
 * Tests reading the keyboard reference. ParseKeyReference splits each comma line into operation,
 * menu, menu keys and shortcut, and SortKeyReference orders the rows by one column. The TKeyHelp
 * dialog shows the rows in a four-column table that sorts when a header is clicked.
 */
#include "dialogs/KeyReference.h"

#include "ModalScript.h"
#include "dialogs/KeyHelp.h"

#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// A column of 0 to 3 picks a field; any other number gives the shortcut.
std::vector<std::string> Column(const std::vector<KeyRefRow>& rows, int column) {
    std::vector<std::string> texts;
    for (const KeyRefRow& r : rows)
        texts.push_back(column == 0   ? r.Operation
                        : column == 1 ? r.Menu
                        : column == 2 ? r.MenuKeys
                                      : r.Shortcut);
    return texts;
}

TEST(KeyReference, LinesSplitIntoFourFields) {
    struct Case {
        std::string line;
        KeyRefRow row;
    } cases[] = {
        {"Save,File,Alt+F S,Ctrl+S", {"Save", "File", "Alt+F S", "Ctrl+S"}},
        {"  Save As,File,Alt+F A,*  ", {"Save As", "File", "Alt+F A", ""}}, // "*" is no shortcut
        {"Revert,File,Alt+F E", {"Revert", "File", "Alt+F E", ""}},         // three fields
        {"Odd, Menu ,keys,Ctrl+,",
         {"Odd", " Menu ", "keys", "Ctrl+,"}},                 // the last field is the rest
        {"Star,File,keys,**", {"Star", "File", "keys", "**"}}, // only a lone star is empty
        {"Alone", {"Alone", "", "", ""}},
    };
    for (const Case& c : cases) {
        // The line is trimmed as a whole, yet spaces inside a field stay, as " Menu " keeps its
        // own. A line with fewer commas leaves the missing fields empty.
        const auto rows = ParseKeyReference({c.line});
        ASSERT_EQ(rows.size(), 1u) << c.line;
        EXPECT_EQ(Column(rows, 0)[0], c.row.Operation) << c.line;
        EXPECT_EQ(Column(rows, 1)[0], c.row.Menu) << c.line;
        EXPECT_EQ(Column(rows, 2)[0], c.row.MenuKeys) << c.line;
        EXPECT_EQ(Column(rows, 3)[0], c.row.Shortcut) << c.line;
    }
    // Empty and whitespace-only lines give no row: five lines give one row.
    EXPECT_EQ(ParseKeyReference({"", "   ", "\t", "A,B,C,D", ""}).size(), 1u);
}

// Sorting, by every column: capitals do not count; ties go to the
// operation for the menu and shortcut columns, and keep file order for
// the menu keys.
TEST(KeyReference, SortingByEachColumn) {
    // Three rows share the Edit menu in mixed case, Copy and Cut share Alt+E C, and Copy and About
    // share Ctrl+C, so every sort but the first meets a tie.
    const std::vector<KeyRefRow> file = {
        {"paste", "Edit", "Alt+E P", "Ctrl+V"},        {"Copy", "Edit", "Alt+E C", "Ctrl+C"},
        {"Next Page", "Page", "Alt+P N", "Page Down"}, {"Cut", "edit", "Alt+E C", ""},
        {"About", "Help", "Alt+H A", "Ctrl+C"},
    };
    // Column 3 puts Cut's empty shortcut first, then breaks the Ctrl+C tie by operation, About
    // before Copy.
    struct Case {
        int column;
        std::vector<std::string> operations;
    } cases[] = {
        {0, {"About", "Copy", "Cut", "Next Page", "paste"}},
        {1, {"Copy", "Cut", "paste", "About", "Next Page"}},
        {2, {"Copy", "Cut", "paste", "About", "Next Page"}},
        {3, {"Cut", "About", "Copy", "paste", "Next Page"}},
    };
    for (const Case& c : cases) {
        auto rows = file;
        SortKeyReference(rows, c.column);
        EXPECT_EQ(Column(rows, 0), c.operations) << "column " << c.column;
    }
    // The menu keys alone: two rows with the same keys keep their order.
    auto rows = file;
    // The swap puts Cut before Copy in the file. Both have Alt+E C, and they keep that order even
    // though the operation would put Copy first.
    std::swap(rows[1], rows[3]);
    SortKeyReference(rows, 2);
    EXPECT_EQ(Column(rows, 0)[0], "Cut");
    EXPECT_EQ(Column(rows, 0)[1], "Copy");
}

TEST(KeyHelp, ShowsTheFileInOrderAndSortsOnAHeaderClick) {
    TKeyHelp help({{"Save", "File", "Alt+F S", "Ctrl+S"},
                   {"About Mountrix", "Help", "Alt+H A", ""},
                   {"Exit", "File", "Alt+F X", ""}});
    EXPECT_EQ(help.windowTitle(), "Mountrix Keyboard Reference");
    // Column 1 is the starting sort column, yet the rows show in file order until a header is
    // clicked.
    EXPECT_EQ(help.SortColumn(), 1);
    ASSERT_EQ(Named<QTableWidget>(help, "LV1")->rowCount(), 3);
    ASSERT_EQ(Named<QTableWidget>(help, "LV1")->columnCount(), 4);
    EXPECT_EQ(Named<QTableWidget>(help, "LV1")->horizontalHeaderItem(3)->text(), "Shortcut Key");
    EXPECT_EQ(Named<QTableWidget>(help, "LV1")->item(0, 0)->text(), "Save");
    EXPECT_EQ(Named<QTableWidget>(help, "LV1")->item(0, 3)->text(), "Ctrl+S");

    // Clicking the column already sorted on sorts it ascending again: File comes before Help, and
    // Exit before Save within File.
    emit Named<QTableWidget>(help, "LV1")->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(help.SortColumn(), 1);
    EXPECT_EQ(Named<QTableWidget>(help, "LV1")->item(0, 0)->text(), "Exit");
    EXPECT_EQ(Named<QTableWidget>(help, "LV1")->item(1, 0)->text(), "Save");
    EXPECT_EQ(Named<QTableWidget>(help, "LV1")->item(2, 0)->text(), "About Mountrix");
    EXPECT_EQ(Named<QTableWidget>(help, "LV1")->item(2, 1)->text(), "Help");

    emit Named<QTableWidget>(help, "LV1")->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(help.SortColumn(), 0);
    EXPECT_EQ(Named<QTableWidget>(help, "LV1")->item(0, 0)->text(), "About Mountrix");
    EXPECT_EQ(Named<QTableWidget>(help, "LV1")->item(0, 2)->text(),
              "Alt+H A"); // the row moves as a whole
}

} // namespace
