#pragma once

#include "core/Records.h"

#include <QDialog>
#include <array>
#include <functional>

class QPushButton;
class QTabWidget;
class QToolButton;
class TPageSetupGeneralPage;
class TPageSetupMarginsPage;
class TPageSetupTitlesPage;

// "Page Setup": paper, orientation, hairline, backdrop and page border on
// the General tab; margins, header, footer and border width with a page
// diagram on the Margins tab; the six title slots on the Header/Footer tab,
// whose page tokens have buttons beside OK. It edits EditPageDesc, a copy of
// the current page's descriptor; the command applies it on OK. The backdrop
// colour is a setting and changes at once.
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

private:
    void PCChange();
    void FocusTab();
    // Closes with OK only when every field is a number and the page can take
    // the settings; otherwise says why and stays open.
    void btOkayClick();

    bool Shown = false;

    QTabWidget* PC; // named "PC"
    TPageSetupGeneralPage* generalPage;
    TPageSetupMarginsPage* marginsPage;
    TPageSetupTitlesPage* titlesPage;
    // The page tokens, Tags 1718 .. 1721; named SpeedButton1 .. SpeedButton4.
    std::array<QToolButton*, 4> SpeedButtons{};
    QPushButton* btOkay;
};
