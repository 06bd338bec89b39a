#pragma once

#include "editing/PreferencesEdit.h"

#include <QDialog>
#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// "Preferences": the defaults of new objects (sizes, borders, lines), their
// four text blocks, the grid, nudge and spacing values with the text-object
// font, and the properties of the open album. It edits Settings and the
// album in place; the command puts Settings back on Cancel.
class TPrefs : public QDialog {
    Q_OBJECT
public:
    explicit TPrefs(QWidget* parent = nullptr);

    // Fills every control and shows `tab` (0 Object Sizes, 1 Object Text,
    // 2 Grids/Spacing, 3 Album).
    void InitStuff(int tab);
    int ShapeClass() const { return shapeClass; }
    int TextBlock() const { return block; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectShapeClass(int shapeClass);
    void SelectTextBlock(int block);
    // Closes with OK when every number field holds a number.
    void btOkayClick();
    QWidget* BuildSizesPage();
    QWidget* BuildTextPage();
    QWidget* BuildGridsPage();
    QWidget* BuildAlbumPage();
    void ConnectControls();
    QLineEdit* NumberEdit(QWidget* parent, PrefNumber field, const QString& name, int maxLength);
    void NumberEdited(QLineEdit* edit);
    void ShowMatchingSize();
    void AlbumFieldEdited(QLineEdit* edit, std::string& field);
    void CommentsEdited();
    void ShowRoom();
    void ShowAlbumFull(bool full, const QString& lost);
    void ShowGrid();
    void DrawBorderSample();
    void DrawLineSample();
    void ShowBlockFont();
    void ShowTextObjectFont();
    void PCChange();
    void OpenEnlargedEntry();
    bool ChooseColor(ColorRef& color);
    bool ChooseFont(std::string& name, std::int32_t& size, std::string& style, ColorRef& color);

    std::map<QLineEdit*, PrefNumber> fields;
    QString keptComments;
    int shapeClass = 0;
    int block = 0;
    bool shown = false;
    bool loading = false;

    // The controls are named after their members; the arrays as rbRectangle,
    // rbDiamond, rbTriangle, rbCircle and rbAbove, rbBelow, rbInside, rbOver.
    QTabWidget* PC;
    // Object Sizes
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
    // Object Text
    std::array<QRadioButton*, 4> rbBlock{};
    QPlainTextEdit* Memo1;
    QLabel* lblFont;
    QPushButton* btFont;
    QPushButton* btColor;
    QRadioButton* rbLJ;
    QRadioButton* rbCJ;
    QRadioButton* rbRJ;
    // Grids/Spacing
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
    // Album
    QLineEdit* ebTitle;
    QLineEdit* ebAuthor;
    QLineEdit* ebCompany;
    QLineEdit* ebEmail;
    QLineEdit* ebPassword;
    QLabel* lblPasswordWarning;
    QPlainTextEdit* meNotes;
    QLabel* lblRoom;
    QLabel* lblAlbumFull;
    QPushButton* btOkay;
};
