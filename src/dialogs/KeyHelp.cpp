/*
 * Shows the keyboard reference rows in a four-column, read-only table with an Exit button, centred
 * on the primary screen. The constructor fills the table once, in the order the rows were passed
 * in. A click on a column header sorts the dialog's own copy of the rows and rebuilds every cell,
 * so table row r always shows rows[r].
 */
#include "dialogs/KeyHelp.h"

#include "dialogs/DialogSupport.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

TKeyHelp::TKeyHelp(std::vector<KeyRefRow> list, QWidget* parent)
    : QDialog(parent), rows(std::move(list)) {
    setWindowTitle("Mountrix Keyboard Reference");
    LV1 = new QTableWidget(0, 4, this);
    LV1->setHorizontalHeaderLabels({"Operation", "Menu", "Menu Keys", "Shortcut Key"});
    LV1->setShowGrid(true);
    LV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV1->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV1->setSelectionMode(QAbstractItemView::SingleSelection);
    LV1->verticalHeader()->hide();
    // Each row is one line of the table's font plus 6 pixels.
    LV1->verticalHeader()->setDefaultSectionSize(LV1->fontMetrics().height() + 6);
    LV1->horizontalHeader()->setSectionsClickable(true);
    LV1->horizontalHeader()->setStretchLastSection(true);
    // These are the starting column widths in pixels; the last column also stretches with the
    // window.
    const int widths[] = {210, 64, 78, 110};
    for (int column = 0; column < 4; ++column)
        LV1->setColumnWidth(column, widths[column]);
    // A header click passes its column index, 0 to 3, unchanged to SortBy as the sort key.
    connect(LV1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TKeyHelp::SortBy);

    btExit = new QPushButton("Exit", this);
    btExit->setDefault(true);
    connect(btExit, &QPushButton::clicked, this, &QDialog::reject);
    NameControls({{LV1, "LV1"}, {btExit, "btExit"}});

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LV1);
    layout->addLayout(buttons);

    Fill();
    resize(506, 367);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The sort is stable, so ties keep their previous order. Clicking the same header again gives the
// same order, not the reverse.
void TKeyHelp::SortBy(int column) {
    sortColumn = column;
    SortKeyReference(rows, column);
    Fill();
}

void TKeyHelp::Fill() {
    // Setting the row count first drops any surplus rows. setItem replaces any item already in a
    // cell, and the table owns the new one.
    LV1->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < LV1->rowCount(); ++r) {
        const KeyRefRow& row = rows[r];
        const std::string* fields[] = {&row.Operation, &row.Menu, &row.MenuKeys, &row.Shortcut};
        for (int column = 0; column < 4; ++column)
            LV1->setItem(r, column, new QTableWidgetItem(QString::fromStdString(*fields[column])));
    }
}
