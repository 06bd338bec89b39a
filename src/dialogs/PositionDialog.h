#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAlbumObject;
class TPositioning;

// "Object Positioning": the typed position of the reference object's left
// or right and top or bottom edge, on its frame or its whole box, plus
// exact offsets. The window is made once and keeps its choices and offsets
// between openings; the positioning itself is TPositioning's.
class TPosi : public QDialog {
    Q_OBJECT
public:
    explicit TPosi(TPositioning& positioning, QWidget* parent = nullptr);

    void InitStuff(const TAlbumObject& source);
    // Refreshes the edits (but not the one with Tag `source` while it is
    // typed in) and the result labels.
    void UpdatePosit(int source, bool refreshAll);

    // Called after "Align Coordinates" changed the origin of the rulers.
    std::function<void()> OnOriginChanged;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void btOkayClick();
    void ebHChange(QLineEdit* edit);
    void CheckClick(QCheckBox* box, QLineEdit* edit, bool refresh);
    void StoreChoices();

    QRadioButton* rbInside;
    QRadioButton* rbAll;
    QCheckBox* cbAlign;
    QRadioButton* rbLeft;
    QRadioButton* rbRight;
    QLineEdit* ebH;
    QCheckBox* cbH;
    QRadioButton* rbTop;
    QRadioButton* rbBottom;
    QLineEdit* ebV;
    QCheckBox* cbV;
    QLineEdit* ebOX;
    QCheckBox* cbOX;
    QLineEdit* ebOY;
    QCheckBox* cbOY;
    std::array<QLabel*, 4> lblValues; // lblLeft, lblTop, lblWidth, lblHeight
    QPushButton* btReset;

    TPositioning& model;
    bool Shown = false;
};
