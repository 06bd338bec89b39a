#pragma once

#include "core/Records.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "Header/Footer" page of the page setup: for each of the six title
// slots of the page descriptor it is given, the title and subtitle with
// their fonts and colours, and the two adjustments. Ctrl+E opens a title in
// a larger window; the page tokens go into the title edited last.
class TPageSetupTitlesPage : public QWidget {
    Q_OBJECT
public:
    explicit TPageSetupTitlesPage(str_pagedesc& edited, QWidget* parent = nullptr);

    // Shows the first slot; no title has been edited yet.
    void Load();
    void SelectFirstSlot();
    // The focus goes to the title.
    void FocusFirst();
    // Whether both adjustments hold numbers; if not, says which does not.
    bool CheckNumbers() const;
    // Adds the page token of the token button `tag` to the end of the title
    // or subtitle that had the focus last, and puts the caret after it.
    void InsertToken(int tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectControls();
    void ShowPageTitles(int slot);
    str_text& SlotLine(bool subtitle);
    void TitleEdited(bool subtitle);
    void ChooseTitleFont(bool subtitle);
    void ChooseTitleColor(bool subtitle);
    void OpenEnlargedEntry(QLineEdit* edit);

    str_pagedesc& desc;
    int slot = 0;
    bool loading = false;
    int ActiveTitleEdit = -1; // -1 none yet, 0 the title, 1 the subtitle

    // Named after their members; rbT as rbT1 .. rbT6.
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
};
