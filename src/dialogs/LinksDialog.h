#pragma once

#include "document/ImageLinks.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Adjust Image Links: lists the picture paths of the shapes on a range of
// pages, or only the broken ones, and rewrites a part of the selected
// paths, for instance after the pictures moved to another folder. The page
// shown when the dialog opened is current and loaded again when it closes.
class TLinks : public QDialog {
    Q_OBJECT
public:
    explicit TLinks(QWidget* parent = nullptr);

    void done(int result) override;

private:
    void btLinksClick() { ShowLinks(false); }
    void btMissingClick() { ShowLinks(true); }
    void btAllClick();
    void btAdjustClick();

    // The controls are named after their members.
    QLineEdit* ebSer;
    QLineEdit* ebRep;
    QLineEdit* ebFrom;
    QLineEdit* ebTo;
    QPushButton* btLinks;
    QPushButton* btMissing;
    QPushButton* btAll;
    QPushButton* btAdjust;
    QPushButton* btCancel;
    QLabel* lblLinks;
    QTreeWidget* LV1;

    void ShowLinks(bool brokenOnly);

    int startPage;
    std::vector<LinkRow> rows; // the rows of LV1, in its order
};
