/*
 * Edits the six title slots of a page descriptor held by reference, showing one slot at a time.
 * The radio buttons choose the slot; ShowPageTitles copies that slot's texts, adjustments, font
 * descriptions and colour swatches into the controls. Each later edit writes straight back into
 * desc.Titles at the current slot, through SlotLine or SetPageSetupField. The loading flag keeps
 * ShowPageTitles' own setText calls from counting as title edits. ActiveTitleEdit records which
 * title line last had the focus, so that InsertToken has a target; Ctrl+E opens the line it is
 * pressed in.
 */
#include "dialogs/PageSetupTitlesPage.h"

#include "core/Text.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontColorControls.h"
#include "dialogs/FontPreviewInput.h"
#include "dialogs/NumberField.h"
#include "editing/PageSetupEdit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TPageSetupTitlesPage::TPageSetupTitlesPage(str_pagedesc& edited, QWidget* parent)
    : QWidget(parent), desc(edited) {
    // The group makes the six slot buttons exclusive together, although they sit in two different
    // group boxes.
    auto* slotGroup = new QButtonGroup(this);
    const char* captions[TitleSlots] = {"&1: Left", "&2: Center", "&3: Right",
                                        "&4: Left", "&5: Center", "&6: Right"};
    auto* header = new QGroupBox("Header", this);
    auto* footer = new QGroupBox("Footer", this);
    auto* headerRow = new QHBoxLayout(header);
    auto* footerRow = new QHBoxLayout(footer);
    for (int i = 0; i < TitleSlots; ++i) {
        // Slots 0..2 go in the Header box and 3..5 in the Footer box; the Tag is the slot index
        // given to ShowPageTitles.
        auto* rb = new QRadioButton(captions[i], i < 3 ? header : footer);
        rb->setProperty("Tag", i);
        rb->setObjectName(QString("rbT%1").arg(i + 1));
        slotGroup->addButton(rb, i);
        (i < 3 ? headerRow : footerRow)->addWidget(rb);
        rbT[static_cast<size_t>(i)] = rb;
    }
    // Builds one title line's controls through the reference parameters and returns the font and
    // colour row for the form. Only these two title edits get this page's event filter.
    auto line = [this](QLineEdit*& edit, QLabel*& font, QPushButton*& fontButton, QLabel*& colour,
                       QPushButton*& colourButton) {
        edit = new QLineEdit(this);
        edit->setMinimumWidth(360);
        edit->setToolTip("Ctrl+E: edit in a larger window");
        edit->installEventFilter(this);
        font = NewFontLabel(this, 220);
        fontButton = new QPushButton("Font...", this);
        colour = NewColourSwatch(this);
        colourButton = new QPushButton("Define...", this);
        auto* row = new QHBoxLayout;
        row->addWidget(font, 1);
        row->addWidget(fontButton);
        row->addWidget(colour);
        row->addWidget(colourButton);
        return row;
    };
    QHBoxLayout* primaryRow = line(ebPrimary, lblFont1, btFont1, shpColor1, btColor1);
    QHBoxLayout* subtitleRow = line(ebSubtitle, lblFont2, btFont2, shpColor2, btColor2);
    ebVadj = NewNumberField(this, "Vertical Offset Adjustment", 5, true, 70);
    ebVadj->setProperty("Tag", tagVAdjust);
    ebSAdj = NewNumberField(this, "Title/Subtitle Spacing Adjustment", 5, true, 70);
    ebSAdj->setProperty("Tag", tagSAdjust);

    auto* form = new QFormLayout;
    form->addRow(BuddyLabel("&Primary Title:", ebPrimary, this), ebPrimary);
    form->addRow(new QLabel("Font:", this), primaryRow);
    form->addRow(BuddyLabel("Optional &Subtitle:", ebSubtitle, this), ebSubtitle);
    form->addRow(new QLabel("Font:", this), subtitleRow);
    form->addRow(BuddyLabel("&Vertical Offset Adjustment:", ebVadj, this), ebVadj);
    form->addRow(BuddyLabel("&Title/Subtitle Spacing Adjustment:", ebSAdj, this), ebSAdj);
    auto* slotsRow = new QHBoxLayout;
    slotsRow->addWidget(header);
    slotsRow->addWidget(footer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(slotsRow);
    layout->addLayout(form);
    layout->addStretch();
    SetTabOrder({rbT[0], rbT[1], rbT[2], rbT[3], rbT[4], rbT[5], ebPrimary, btFont1, btColor1,
                 ebSubtitle, btFont2, btColor2, ebVadj, ebSAdj});
    NameControls({{ebPrimary, "ebPrimary"},
                  {lblFont1, "lblFont1"},
                  {btFont1, "btFont1"},
                  {shpColor1, "shpColor1"},
                  {btColor1, "btColor1"},
                  {ebSubtitle, "ebSubtitle"},
                  {lblFont2, "lblFont2"},
                  {btFont2, "btFont2"},
                  {shpColor2, "shpColor2"},
                  {btColor2, "btColor2"},
                  {ebVadj, "ebVadj"},
                  {ebSAdj, "ebSAdj"}});
    ConnectControls();
}

void TPageSetupTitlesPage::ConnectControls() {
    // The adjustments use textEdited, which setText does not emit, so ShowPageTitles can fill them
    // without the loading guard. The current slot is passed along, so an edit lands in the slot on
    // display.
    for (QLineEdit* edit : {ebVadj, ebSAdj})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            SetPageSetupField(desc, edit->property("Tag").toInt(), slot,
                              edit->text().toStdString());
        });
    // A slot chosen in the open dialog is ready for its title.
    for (QRadioButton* rb : rbT)
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            // toggled also fires for the button being unchecked; only the newly checked one loads
            // its slot.
            if (!on) return;
            ShowPageTitles(rb->property("Tag").toInt());
            // A slot chosen before the dialog is shown does not move the focus.
            if (window()->isVisible()) ebPrimary->setFocus();
        });
    // textChanged, unlike textEdited, also fires for setText, so InsertToken and the enlarged
    // entry reach TitleEdited too; the loading flag screens out ShowPageTitles.
    connect(ebPrimary, &QLineEdit::textChanged, this, [this] { TitleEdited(false); });
    connect(ebSubtitle, &QLineEdit::textChanged, this, [this] { TitleEdited(true); });
    connect(btFont1, &QPushButton::clicked, this, [this] { ChooseTitleFont(false); });
    connect(btFont2, &QPushButton::clicked, this, [this] { ChooseTitleFont(true); });
    connect(btColor1, &QPushButton::clicked, this, [this] { ChooseTitleColor(false); });
    connect(btColor2, &QPushButton::clicked, this, [this] { ChooseTitleColor(true); });
}

void TPageSetupTitlesPage::Load() {
    // No title line counts as focused after a load, so InsertToken does nothing until a title edit
    // gets the focus.
    ActiveTitleEdit = -1;
    rbT[0]->setChecked(true);
    // Called directly because setChecked emits no toggled when rbT[0] is already checked, and the
    // descriptor may have changed since.
    ShowPageTitles(0);
}

void TPageSetupTitlesPage::SelectFirstSlot() {
    rbT[0]->setChecked(true);
}

void TPageSetupTitlesPage::FocusFirst() {
    ebPrimary->setFocus();
}

bool TPageSetupTitlesPage::CheckNumbers() const {
    return NumbersValid({ebVadj, ebSAdj});
}

void TPageSetupTitlesPage::ShowPageTitles(int newSlot) {
    // Clamped to 0..TitleSlots-1, so an out-of-range slot shows the nearest end slot instead of
    // indexing past the array.
    slot = std::clamp(newSlot, 0, TitleSlots - 1);
    const str_title& title = desc.Titles[static_cast<size_t>(slot)];
    loading = true;
    ebPrimary->setText(QString::fromStdString(title.Title.Text));
    ebSubtitle->setText(QString::fromStdString(title.SubTitle.Text));
    loading = false;
    ebVadj->setText(NumberText(title.VAdjust));
    ebSAdj->setText(NumberText(title.SAdjust));
    lblFont1->setText(DescribeFont(title.Title.Name, title.Title.Size, title.Title.Style));
    lblFont2->setText(DescribeFont(title.SubTitle.Name, title.SubTitle.Size, title.SubTitle.Style));
    ShowColour(shpColor1, title.Title.Color);
    ShowColour(shpColor2, title.SubTitle.Color);
}

// Returns a reference into desc, so changes through it change the edited descriptor itself.
str_text& TPageSetupTitlesPage::SlotLine(bool subtitle) {
    str_title& title = desc.Titles[static_cast<size_t>(slot)];
    return subtitle ? title.SubTitle : title.Title;
}

void TPageSetupTitlesPage::TitleEdited(bool subtitle) {
    if (loading) return;
    // The stored text is trimmed, while the field keeps what was typed.
    SlotLine(subtitle).Text = Trim((subtitle ? ebSubtitle : ebPrimary)->text().toStdString());
}

void TPageSetupTitlesPage::ChooseTitleFont(bool subtitle) {
    // Only a confirmed choice rewrites the descriptor and refreshes the font labels and swatches.
    if (ChooseStoredFont(SlotLine(subtitle))) ShowPageTitles(slot);
}

void TPageSetupTitlesPage::ChooseTitleColor(bool subtitle) {
    if (ChooseStoredColour(SlotLine(subtitle).Color)) ShowPageTitles(slot);
}

void TPageSetupTitlesPage::InsertToken(int tag) {
    if (ActiveTitleEdit < 0) return;
    QLineEdit* edit = ActiveTitleEdit == 0 ? ebPrimary : ebSubtitle;
    // Appends at the end, whatever the caret position; the resulting textChanged stores the new
    // text in the slot.
    edit->setText(edit->text() + QString::fromStdString(TokenOfTag(tag)));
    edit->setFocus();
    // Moves the caret to the end without selecting.
    edit->end(false);
}

void TPageSetupTitlesPage::OpenEnlargedEntry(QLineEdit* edit) {
    const str_text& line = SlotLine(edit == ebSubtitle);
    QString text = edit->text();
    int caret = edit->cursorPosition();
    // The larger editor gets the line's stored font name, style and colour, plus the text and
    // caret as they stand in the field. When it returns false, the field stays as it was.
    if (!TFIN::Edit(false, line.Name, line.Style, line.Color, text, caret, window())) return;
    // setText triggers TitleEdited, which stores the edited text in the slot.
    edit->setText(text);
    edit->setCursorPosition(caret);
}

bool TPageSetupTitlesPage::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Only the two title edits carry this filter, so any QLineEdit here is one of them.
    if (edit && event->type() == QEvent::FocusIn) ActiveTitleEdit = edit == ebSubtitle ? 1 : 0;
    if (edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Exactly Ctrl: Ctrl+Shift+E and other combinations pass through.
        if (key->key() == Qt::Key_E && key->modifiers() == Qt::ControlModifier) {
            OpenEnlargedEntry(edit);
            // The key is consumed so the line edit never sees Ctrl+E.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
