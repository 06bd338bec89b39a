#pragma once

#include "editing/ChangedFields.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAlbumObject;

// "Line Properties": style, colour, drawing edge, position and size of
// lines. Like the shape dialog it edits a scratch object and flags what
// the user changed.
class TLineProp : public QDialog {
    Q_OBJECT
public:
    explicit TLineProp(QWidget* parent = nullptr);

    void InitStuff(TAlbumObject* scratch);
    // Grouped lines keep their sizes; a line's thickness stays as it is.
    void SetWidthEnabled(bool enabled);
    void SetHeightEnabled(bool enabled);
    // The fields the user changed, for the command's apply step.
    const TChangedFields& Changes() const { return changed; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btOkayClick();
    void EditChanged(QLineEdit* edit);
    void DrawPreview();

    QComboBox* coLine;
    QLabel* IM_Line;
    QPushButton* btLColor;
    QCheckBox* cbAlt;
    QLineEdit* ebLeft;
    QLineEdit* ebTop;
    QLineEdit* ebWidth;
    QLineEdit* ebHeight;
    QLabel* lblWidth;
    QLabel* lblHeight;

    TAlbumObject* scratch = nullptr;
    TChangedFields changed;
    bool recording = false;
};
