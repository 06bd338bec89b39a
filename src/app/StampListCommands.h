#pragma once

#include <QObject>

class QAction;
class QWidget;
class TAligner;
struct TMainMenus;

// Albums from stamp lists: File > Import Stamp List... lays a list out on
// pages after the current one, and Object > Arrange in Rows (also a button
// of the alignment palette) lays the selected mounts out again in rows.
class TStampListCommands : public QObject {
public:
    TStampListCommands(QWidget* window, const TMainMenus& menus, TAligner& aligner);

    QAction* mmImportList = nullptr;
    QAction* mmArrangeRows = nullptr;

private:
    void mmImportListClick();

    QWidget* window;
};
