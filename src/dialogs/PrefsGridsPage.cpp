/*
 * Lays out the grid, nudge and spacing number fields, an alignment switch and the text-object
 * font. Each number field is built by NumberEdit, which records it with its PrefNumber in
 * `fields`. The same map drives both the per-keystroke writes to Settings and Load's refill. The
 * grid spacing is the exception: a value meaning no grid is shown as a locked "0". The checkbox,
 * ShowGrid and KeepGridRule keep field, box and Settings agreeing. The dialog's OK button asks
 * CheckNumbers before closing.
 */
#include "dialogs/PrefsGridsPage.h"

#include "config/Settings.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontColorControls.h"
#include "dialogs/NumberField.h"
#include "editing/EditorWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPrefsGridsPage::TPrefsGridsPage(QWidget* parent) : QWidget(parent) {
    ebGrid = NumberEdit(PrefNumber::Grid, "Grid Spacing", 4);
    cbGrid = new QCheckBox("Disable Grid &Spacing", this);
    ebNudge = NumberEdit(PrefNumber::Nudge, "Nudge Increment", 4);
    ebHS = NumberEdit(PrefNumber::SetsHorizontal, "Object Sets: Horizontal Gap", 4);
    ebVS = NumberEdit(PrefNumber::SetsVertical, "Object Sets: Vertical Gap", 4);
    ebNDI = NumberEdit(PrefNumber::SpaceInside, "Space Inside Frame", 4);
    ebNDO = NumberEdit(PrefNumber::SpaceOutside, "Space Outside Frame", 4);
    ebAGap = NumberEdit(PrefNumber::AboveGap, "Above Text Gap", 5);
    ebBGap = NumberEdit(PrefNumber::BelowGap, "Below Text Gap", 5);
    ebIGap = NumberEdit(PrefNumber::ImageGap, "Image/Text Gap", 5);
    ebNGap = NumberEdit(PrefNumber::InsideGap, "Inside Nudge", 5);
    cbAlignC = new QCheckBox("&Align Coordinates", this);
    cbAlignC->setToolTip("Rulers and typed positions count from the content area's corner.");
    lblTextFont = NewFontLabel(this, 220);
    btTextFont = new QPushButton("&Font...", this);
    btTextColor = new QPushButton("&Color...", this);

    // Grid spacing and nudge share two rows, and the alignment box spans all three columns. The
    // stretch on column 3 keeps the fields packed to the left.
    auto* grid = new QGroupBox("Grid and Nudge (mm)", this);
    auto* gridForm = new QGridLayout(grid);
    gridForm->addWidget(BuddyLabel("&Grid Spacing", ebGrid, grid), 0, 0);
    gridForm->addWidget(ebGrid, 0, 1);
    gridForm->addWidget(cbGrid, 0, 2);
    gridForm->addWidget(BuddyLabel("&Nudge Increment", ebNudge, grid), 1, 0);
    gridForm->addWidget(ebNudge, 1, 1);
    gridForm->addWidget(cbAlignC, 2, 0, 1, 3);
    gridForm->setColumnStretch(3, 1);

    auto* spacing = new QGroupBox("Spacing (mm)", this);
    auto* spacingForm = new QGridLayout(spacing);
    const std::pair<const char*, QLineEdit*> left[] = {{"Object Sets: &Horizontal Gap", ebHS},
                                                       {"Object Sets: &Vertical Gap", ebVS},
                                                       {"Space &Inside Frame", ebNDI},
                                                       {"Space &Outside Frame", ebNDO}};
    const std::pair<const char*, QLineEdit*> right[] = {{"Above &Text Gap", ebAGap},
                                                        {"&Below Text Gap", ebBGap},
                                                        {"I&mage/Text Gap", ebIGap},
                                                        {"Inside N&udge", ebNGap}};
    // Row i holds one left and one right label/field pair. The 40-pixel minimum on column 2
    // separates the two columns of fields.
    for (int i = 0; i < 4; ++i) {
        spacingForm->addWidget(BuddyLabel(left[i].first, left[i].second, spacing), i, 0);
        spacingForm->addWidget(left[i].second, i, 1);
        spacingForm->addWidget(BuddyLabel(right[i].first, right[i].second, spacing), i, 2);
        spacingForm->addWidget(right[i].second, i, 3);
    }
    spacingForm->setColumnMinimumWidth(2, 40);

    auto* text = new QGroupBox("Text Objects", this);
    auto* textRow = new QHBoxLayout(text);
    textRow->addWidget(lblTextFont, 1);
    textRow->addWidget(btTextFont);
    textRow->addWidget(btTextColor);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    layout->addWidget(spacing);
    layout->addWidget(text);
    layout->addStretch();
    // The tab order runs down the left spacing column, then down the right one, and not across the
    // rows.
    SetTabOrder({ebGrid, cbGrid, ebNudge, cbAlignC, ebHS, ebVS, ebNDI, ebNDO, ebAGap, ebBGap,
                 ebIGap, ebNGap, btTextFont, btTextColor});
    NameControls({{ebGrid, "ebGrid"},
                  {cbGrid, "cbGrid"},
                  {ebNudge, "ebNudge"},
                  {ebHS, "ebHS"},
                  {ebVS, "ebVS"},
                  {ebNDI, "ebNDI"},
                  {ebNDO, "ebNDO"},
                  {ebAGap, "ebAGap"},
                  {ebBGap, "ebBGap"},
                  {ebIGap, "ebIGap"},
                  {ebNGap, "ebNGap"},
                  {cbAlignC, "cbAlignC"},
                  {btTextFont, "btTextFont"},
                  {btTextColor, "btTextColor"},
                  {lblTextFont, "lblTextFont"}});
    // Must come after every NumberEdit call, because it connects only the fields already in the
    // map.
    ConnectControls();
}

// Registering the field in `fields` is what makes ConnectControls and Load handle it. An edit not
// made through here would get neither.
QLineEdit* TPrefsGridsPage::NumberEdit(PrefNumber field, const QString& name, int maxLength) {
    QLineEdit* edit = NewNumberField(this, name, maxLength, PrefAllowsNegative(field), 70);
    fields[edit] = field;
    return edit;
}

void TPrefsGridsPage::ConnectControls() {
    // The map is keyed by pointer, so it runs in pointer order, not screen order; each field still
    // gets its own connection.
    for (const auto& [edit, field] : fields)
        connect(edit, &QLineEdit::textEdited, this, [e = edit, f = field] {
            // Every keystroke is stored at once, with 0 in the second argument because these
            // values are not per shape class. Only a grid edit needs KeepGridRule re-applied.
            SetPrefNumber(f, 0, e->text().toStdString());
            if (f == PrefNumber::Grid) KeepGridRule();
        });
    // A grid spacing below 0.1 mm turns the grid off once the value is typed
    // (not at the first "0" of "0.5").
    connect(ebGrid, &QLineEdit::editingFinished, this, &TPrefsGridsPage::ShowGrid);
    // clicked fires only on a user click, not on setChecked, so ShowGrid setting the box does not
    // come back here.
    connect(cbGrid, &QCheckBox::clicked, this, [this](bool on) {
        SetGridDisabled(on);
        ShowGrid();
    });
    connect(cbAlignC, &QCheckBox::clicked, this, [](bool on) {
        Settings.BaseZeroAlign = on;
        // Redraws the rulers of the current editor window at once, so the new origin shows while
        // the dialog is open.
        CurrentEditorWindow().ForceRulers();
    });
    connect(btTextFont, &QPushButton::clicked, this, [this] {
        // The label is redrawn only when the chooser reports that a font was taken, so a cancelled
        // chooser changes nothing.
        if (ChooseStoredFont(Settings.TextObject)) ShowTextObjectFont();
    });
    connect(btTextColor, &QPushButton::clicked, this, [this] {
        if (ChooseStoredColour(Settings.TextObject.Color)) ShowTextObjectFont();
    });
}

void TPrefsGridsPage::Load() {
    KeepGridRule();
    ShowGrid();
    for (const auto& [edit, field] : fields)
        if (field != PrefNumber::Grid) edit->setText(NumberText(PrefValue(field, 0)));
    ShowTextObjectFont();
    cbAlignC->setChecked(Settings.BaseZeroAlign);
}

void TPrefsGridsPage::FocusFirst() {
    (ebGrid->isEnabled() ? ebGrid : ebNudge)->setFocus();
}

bool TPrefsGridsPage::CheckNumbers() const {
    // Only the number fields are checked; the checkboxes and buttons cannot hold a bad value.
    return NumbersValid(
        {ebGrid, ebNudge, ebHS, ebVS, ebNDI, ebNDO, ebAGap, ebBGap, ebIGap, ebNGap});
}

// The value 0.1 stands for no grid: its field shows "0" and is locked
// until the box is unchecked.
void TPrefsGridsPage::ShowGrid() {
    const bool off = KeepGridRule();
    // Whether the grid is off comes from KeepGridRule's result, not from the checkbox. The stored
    // spacing is shown only while the grid is on.
    ebGrid->setText(off ? "0" : NumberText(Settings.GridSpacing));
    ebGrid->setEnabled(!off);
    cbGrid->setChecked(off);
}

void TPrefsGridsPage::ShowTextObjectFont() {
    const str_textblob& t = Settings.TextObject;
    ShowFont(lblTextFont, t.Name, t.Size, t.Style, t.Color);
}
