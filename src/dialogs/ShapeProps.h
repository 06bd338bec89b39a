#pragma once

#include "core/Records.h"
#include "editing/ChangedFields.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TAlbumObject;

// "Shape Object Properties": border, fill, kind, position, size, spaces,
// gaps, bookmark and picture on the General page, the four text blocks on
// the Text page. It edits a scratch object and flags every field the user
// changes; the command copies only those into the selected shapes.
class TShapeProps : public QDialog {
    Q_OBJECT
public:
    explicit TShapeProps(QWidget* parent = nullptr);

    // Loads the scratch object and shows `page` (0 General, 1 Text).
    void InitStuff(TAlbumObject* scratch, int page);
    // Grouped selections keep their members' sizes.
    void SetSizesEnabled(bool enabled);

    // The page shown: 0 General, 1 Text.
    int ShownPage() const;
    // The fields the user changed, for the command's apply step.
    const TChangedFields& Changes() const { return changed; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lblImageClick();
    void btBrowseClick();
    void btOkayClick();
    QWidget* BuildGeneralPage();
    QWidget* BuildTextPage();
    void ConnectEdits();
    void EditChanged(QLineEdit* edit);
    void DrawBorderPreview();
    void ChooseColor(bool border);
    int CurrentBlock() const;
    void ShowBlock();
    void MemoChanged();
    void btFontClick();
    void btColorClick();
    void AlignClick(std::uint8_t align);
    void OpenEnlargedEntry();

    QTabWidget* Pages;
    QComboBox* coShape;
    QComboBox* coBorder;
    QLabel* IM_Border;
    QPushButton* btCBorder;
    QPushButton* btFColor;
    QLineEdit* ebName;
    QLineEdit* ebLeft;
    QLineEdit* ebTop;
    QLineEdit* ebWidth;
    QLineEdit* ebHeight;
    QLineEdit* ebNDI;
    QLineEdit* ebNDO;
    QLineEdit* ebAGap;
    QLineEdit* ebBGap;
    QLineEdit* ebNGap;
    QLineEdit* ebIGap;
    QLabel* lblImage;
    QLineEdit* ebImage;
    QPushButton* btBrowse;
    std::array<QRadioButton*, 4> rbBlock; // rbAbove, rbBelow, rbInside, rbOver
    QPlainTextEdit* Memo1;
    QLabel* lblFont;
    QPushButton* btFont;
    QPushButton* btColor;
    QRadioButton* rbLJ;
    QRadioButton* rbCJ;
    QRadioButton* rbRJ;

    TAlbumObject* scratch = nullptr;
    TChangedFields changed;
    bool recording = false;
    bool showingBlock = false;
};
