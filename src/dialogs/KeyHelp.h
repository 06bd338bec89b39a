#pragma once

#include "dialogs/KeyReference.h"

#include <QDialog>
#include <vector>

class QPushButton;
class QTableWidget;

// The keyboard reference: every operation with its menu, menu keys and
// shortcut, in file order until a column header is clicked, which sorts
// the list by that column.
class TKeyHelp : public QDialog {
    Q_OBJECT
public:
    explicit TKeyHelp(std::vector<KeyRefRow> rows, QWidget* parent = nullptr);

    const std::vector<KeyRefRow>& Rows() const { return rows; }
    // The column the list was last sorted by.
    int SortColumn() const { return sortColumn; }

private:
    void SortBy(int column);
    void Fill();

    std::vector<KeyRefRow> rows;
    int sortColumn = 1;
    // The controls are named after their members.
    QTableWidget* LV1 = nullptr;
    QPushButton* btExit = nullptr;
};
