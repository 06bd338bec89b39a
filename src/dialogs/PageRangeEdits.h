#pragma once

#include "document/PageWalk.h"

#include <QStringList>

class QLineEdit;
class QTreeWidget;
class QWidget;

// The From and To page edits of the album-wide dialogs: four digits each,
// opening on the whole album.
void SetUpPageRangeEdits(QLineEdit* from, QLineEdit* to);

// The range the two edits name, kept inside the album; the edits then show
// it, so the user sees which pages were visited.
PageRange ReadPageRangeEdits(QLineEdit* from, QLineEdit* to);

// A report-style list of whole rows with the given columns; the last one,
// "Ref", holds the object's place in its page's list and is not shown.
QTreeWidget* ResultList(const QStringList& columns, QWidget* parent);
