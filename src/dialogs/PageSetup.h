#pragma once

#include "core/Records.h"
#include "platform/PaperSizes.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

// "Page Setup": paper, orientation, hairline, backdrop and page border on
// the General tab; margins, header, footer and border width with a page
// diagram on the Margins tab; the six title slots on the Header/Footer tab.
// It edits EditPageDesc, a copy of the current page's descriptor; the
// command applies it on OK. The backdrop colour is a setting and changes
// at once.
class TdlgPageSetup : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPageSetup(QWidget* parent = nullptr);

    // Loads the current page's descriptor and shows `startTab` (0 General,
    // 1 Margins, 2 Header/Footer).
    void InitStuff(int startTab);

    str_pagedesc EditPageDesc;
    // The hairline width chosen (0 to 3: 1/300 to 4/300 inch).
    int Hairline() const;
    // The backdrop colour was changed (the main window repaints).
    std::function<void()> OnBackDropChanged;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildMarginsPage();
    QWidget* BuildTitlesPage();
    void ConnectControls();
    void ShowPaper();
    void PaperEdited();
    void NumberEdited(QLineEdit* edit);
    void TitleEdited(bool subtitle);
    void ChooseTitleFont(bool subtitle);
    void ChooseTitleColor(bool subtitle);
    void OpenEnlargedEntry(QLineEdit* edit);
    void PCChange();
    void FocusTab();
    str_text& SlotLine(bool subtitle);
    void DrawPageDiagram();
    // Reads the printer's resolution and paper into the labels; with
    // `takePaper` the paper also becomes the page's.
    void FillInSpecs(bool takePaper);
    void ShowPageTitles(int slot);
    void DrawBorder();
    // Draws part 0 top, 1 left, 2 right, 3 bottom, 4 header, 5 footer or
    // 6 border of the page diagram in `color`.
    void HighlightBorder(int part, const QColor& color);
    void SpeedButton1Click(int tag);
    // Closes with OK only when every field is a number and the page can take
    // the settings; otherwise says why and stays open.
    void btOkayClick();

    int slot = 0;
    bool loading = false;
    std::vector<platform::PaperSize> papers;
    QImage diagram;

    int ActiveTitleEdit = -1; // -1 none yet, 0 the title, 1 the subtitle
    bool Shown = false;

    // The controls are named after their members; the arrays as
    // ebTop .. ebBorder, rbT1 .. rbT6 and SpeedButton1 .. SpeedButton4.
    QTabWidget* PC;
    // General
    QLabel* lblPaperSize;
    QLabel* lblMSize;
    QLabel* lblQuality;
    QComboBox* coPaper;
    QLineEdit* ebPaperWidth;
    QLineEdit* ebPaperHeight;
    QPushButton* btSetup;
    QRadioButton* rbPortrait;
    QRadioButton* rbLandscape;
    QComboBox* coHair;
    QLabel* shpBack;
    QPushButton* btBack;
    QComboBox* coBorder;
    QLabel* BIM;
    QSpinBox* Buddy; // its field is ebWeight
    QLabel* shpBorder;
    QPushButton* btDefine;
    // Margins, by Tag - 1000: top, left, right, bottom, header, footer, border.
    std::array<QLineEdit*, 7> MarginEdits{};
    QLineEdit*& ebTop = MarginEdits[0];
    QLineEdit*& ebLeft = MarginEdits[1];
    QLineEdit*& ebRight = MarginEdits[2];
    QLineEdit*& ebBottom = MarginEdits[3];
    QLineEdit*& ebHeader = MarginEdits[4];
    QLineEdit*& ebFooter = MarginEdits[5];
    QLineEdit*& ebBorder = MarginEdits[6];
    QLabel* PI;
    // Header/Footer
    std::array<QRadioButton*, TitleSlots> rbT{};
    QLineEdit* ebPrimary;
    QLabel* lblFont1;
    QPushButton* btFont1;
    QLabel* shpColor1;
    QPushButton* btColor1;
    QLineEdit* ebSubtitle;
    QLabel* lblFont2;
    QPushButton* btFont2;
    QLabel* shpColor2;
    QPushButton* btColor2;
    QLineEdit* ebVadj;
    QLineEdit* ebSAdj;
    std::array<QToolButton*, 4> SpeedButtons{}; // Tags 1718 .. 1721
    QPushButton* btOkay;
};
