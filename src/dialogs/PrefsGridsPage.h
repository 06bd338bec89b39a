#pragma once

#include "editing/PreferencesEdit.h"

#include <QWidget>
#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Grids/Spacing" page of the preferences: the grid (or none) and the
// nudge, the gaps of object sets, frames and text blocks, whether
// coordinates count from the content area, and the font of new text
// objects. It edits Settings in place.
class TPrefsGridsPage : public QWidget {
    Q_OBJECT
public:
    explicit TPrefsGridsPage(QWidget* parent = nullptr);

    void Load();
    // The focus goes to the grid spacing, or to the nudge while there is no grid.
    void FocusFirst();
    // Whether every field holds a number; if not, says which does not.
    bool CheckNumbers() const;

private:
    QLineEdit* NumberEdit(PrefNumber field, const QString& name, int maxLength);
    void ConnectControls();
    void ShowGrid();
    void ShowTextObjectFont();

    std::map<QLineEdit*, PrefNumber> fields;

    // Named after their members.
    QLineEdit* ebGrid;
    QCheckBox* cbGrid;
    QLineEdit* ebNudge;
    QLineEdit* ebHS;
    QLineEdit* ebVS;
    QLineEdit* ebNDI;
    QLineEdit* ebNDO;
    QLineEdit* ebAGap;
    QLineEdit* ebBGap;
    QLineEdit* ebIGap;
    QLineEdit* ebNGap;
    QCheckBox* cbAlignC;
    QPushButton* btTextFont;
    QPushButton* btTextColor;
    QLabel* lblTextFont;
};
