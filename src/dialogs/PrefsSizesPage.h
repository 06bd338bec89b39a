#pragma once

#include "core/Records.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "Object Sizes" page of the preferences: for each shape class its
// default size (a common one or typed, or none), border style and colours;
// and the line objects' style, colour and side. It edits Settings in place.
class TPrefsSizesPage : public QWidget {
    Q_OBJECT
public:
    explicit TPrefsSizesPage(QWidget* parent = nullptr);

    // Fills the style lists and shows the rectangle's defaults.
    void Load();
    int ShapeClass() const { return shapeClass; }
    // The focus goes to the shape class shown.
    void FocusFirst();
    // Whether width and height hold numbers; if not, says which does not.
    bool CheckNumbers() const;

private:
    void ConnectControls();
    void SelectShapeClass(int shapeClass);
    void SizeEdited(QLineEdit* edit);
    void ShowMatchingSize();
    void DrawBorderSample();
    void DrawLineSample();

    int shapeClass = 0;

    // Named after their members; rbShape as rbRectangle, rbDiamond,
    // rbTriangle and rbCircle.
    std::array<QRadioButton*, ShapeClassCount> rbShape{};
    QComboBox* coSizes;
    QLineEdit* ebWidth;
    QLineEdit* ebHeight;
    QCheckBox* cbNodef;
    QComboBox* coBorder;
    QLabel* IM_Border;
    QPushButton* btCBorder;
    QPushButton* btFColor;
    QComboBox* coLine;
    QLabel* IM_Line;
    QPushButton* btLColor;
    QCheckBox* cbAlt;
};
