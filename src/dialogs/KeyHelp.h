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

    QTableWidget* LV1 = nullptr;
    QPushButton* btExit = nullptr;
    int SortColumn = 1;

    void SortBy(int column);
    const std::vector<KeyRefRow>& Rows() const { return rows; }

private:
    void Fill();

    std::vector<KeyRefRow> rows;
};
