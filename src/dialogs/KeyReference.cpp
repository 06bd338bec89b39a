/*
 * Reads the keyboard reference file into rows and orders them by a chosen column. ReadKeyReference
 * passes the file's lines to ParseKeyReference. SortKeyReference applies KeyRefLess with a stable
 * sort, so rows that compare equal keep their earlier relative order.
 */
#include "dialogs/KeyReference.h"

#include "core/Parsing.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <QString>
#include <algorithm>

std::vector<KeyRefRow> ParseKeyReference(const std::vector<std::string>& lines) {
    std::vector<KeyRefRow> rows;
    for (const std::string& raw : lines) {
        std::string rest = Trim(raw);
        if (rest.empty()) continue;
        KeyRefRow row;
        // Each SplitAtComma call moves the next field out of rest; whatever is left after the
        // third call is the shortcut.
        SplitAtComma(rest, row.Operation);
        SplitAtComma(rest, row.Menu);
        SplitAtComma(rest, row.MenuKeys);
        row.Shortcut = rest == "*" ? std::string() : rest;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::vector<KeyRefRow>> ReadKeyReference(const std::string& path) {
    auto lines = ReadTextLines(path);
    if (!lines) return std::nullopt;
    return ParseKeyReference(*lines);
}

namespace {

int CompareTexts(const std::string& a, const std::string& b) {
    // Both sides are upper-cased before the locale comparison, so "save" and "Save" compare equal
    // and fall through to the tie-breaker.
    return QString::localeAwareCompare(QString::fromStdString(a).toUpper(),
                                       QString::fromStdString(b).toUpper());
}

} // namespace

bool KeyRefLess(const KeyRefRow& a, const KeyRefRow& b, int column) {
    int order = 0;
    switch (column) {
    case 1:
        order = CompareTexts(a.Menu, b.Menu);
        if (order == 0) order = CompareTexts(a.Operation, b.Operation);
        break;
    case 2:
        order = CompareTexts(a.MenuKeys, b.MenuKeys);
        break;
    case 3:
        order = CompareTexts(a.Shortcut, b.Shortcut);
        if (order == 0) order = CompareTexts(a.Operation, b.Operation);
        break;
    default:
        order = CompareTexts(a.Operation, b.Operation);
        break;
    }
    // Only a negative comparison counts as less, which gives the strict order std::stable_sort
    // needs. Column 2 has no tie-breaker, so rows with equal menu keys keep their current order.
    return order < 0;
}

void SortKeyReference(std::vector<KeyRefRow>& rows, int column) {
    std::stable_sort(rows.begin(), rows.end(), [column](const KeyRefRow& a, const KeyRefRow& b) {
        return KeyRefLess(a, b, column);
    });
}
