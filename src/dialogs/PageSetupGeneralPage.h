#pragma once

#include "core/Records.h"
#include "platform/PaperSizes.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The "General" page of the page setup: the page's paper (from the list, the
// printer's or typed) and orientation, the hairline width and backdrop colour
// (settings), and the page border's style, weight and colour. It edits the
// page descriptor it is given; the backdrop colour changes at once.
class TPageSetupGeneralPage : public QWidget {
    Q_OBJECT
public:
    explicit TPageSetupGeneralPage(str_pagedesc& edited, QWidget* parent = nullptr);

    // Shows the descriptor, the printer's paper and the settings.
    void Load();
    // The hairline width chosen (0 to 3: 1/300 to 4/300 inch).
    int Hairline() const;
    // The focus goes to the border style.
    void FocusFirst();
    // Whether the paper's width and height hold numbers; if not, says which.
    bool CheckNumbers() const;

signals:
    void backDropChanged();

private:
    void ConnectControls();
    // Reads the printer's resolution and paper into the labels; with
    // `takePaper` the paper also becomes the page's.
    void FillInSpecs(bool takePaper);
    void ShowPaper();
    void PaperEdited();
    void DrawBorder();

    str_pagedesc& desc;
    std::vector<platform::PaperSize> papers;
    bool loading = false;

    // Named after their members; Buddy's field as ebWeight.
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
    QSpinBox* Buddy;
    QLabel* shpBorder;
    QPushButton* btDefine;
};
