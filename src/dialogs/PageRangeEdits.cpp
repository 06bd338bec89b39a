/*
 * Sets up and reads the pair of four-digit From and To page edits, and builds the report lists of
 * the album-wide dialogs.
 */
#include "dialogs/PageRangeEdits.h"

#include "dialogs/DigitsOnly.h"
#include "document/AlbumState.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

void SetUpPageRangeEdits(QLineEdit* from, QLineEdit* to) {
    AcceptDigitsOnly(from, 4);
    AcceptDigitsOnly(to, 4);
    const PageRange all = AllPages();
    from->setText(QString::number(all.From));
    to->setText(QString::number(all.To));
}

PageRange ReadPageRangeEdits(QLineEdit* from, QLineEdit* to) {
    const PageRange range = ReadPageRange(from->text().toStdString(), to->text().toStdString());
    // Both edits are rewritten with the range ReadPageRange returns, so an adjusted value replaces
    // what was typed.
    to->setText(QString::number(range.To));
    from->setText(QString::number(range.From));
    return range;
}

QTreeWidget* ResultList(const QStringList& columns, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    // The column count comes from the captions, and the last column is hidden.
    list->setColumnHidden(static_cast<int>(columns.size()) - 1, true);
    list->header()->setStretchLastSection(false);
    return list;
}
