#pragma once

#include "document/AlbumSearch.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Album Text Search: finds a text in the chosen places of the objects on a
// range of pages. Go to Page makes a found page current, selects what
// matched there and ends the dialog with OK; otherwise the page shown when
// the dialog opened is current again after every Find and on Exit.
class TSearcher : public QDialog {
    Q_OBJECT
public:
    explicit TSearcher(QWidget* parent = nullptr);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btFindClick();
    void btGotoClick();

    // The controls are named after their members.
    QLineEdit* ebSearch;
    QLineEdit* ebFrom;
    QLineEdit* ebTo;
    QCheckBox* cbText;
    QCheckBox* cbImage;
    QCheckBox* cbTitle;
    QCheckBox* cbBook;
    QCheckBox* cbAbove;
    QCheckBox* cbBelow;
    QCheckBox* cbInside;
    QCheckBox* cbOntop;
    QPushButton* btFind;
    QTreeWidget* LV1;
    QLabel* lblMatches;
    QCheckBox* cbSelect;
    QPushButton* btGoto;
    QPushButton* btCancel;

    // The location boxes in the order the locations are tried.
    std::array<QCheckBox*, SearchLocationCount> Locations() const;

    int startPage;
    std::vector<SearchMatch> matches; // the rows of LV1, in its order
};
