/*
 * Edits the four text blocks of the shared scratch shape, one block at a time. The block radio
 * buttons choose which block ShowBlock copies into the lines, font label and alignment buttons.
 * Each user edit writes back into that block of the scratch shape and sets the block's own flag
 * (text, font, size, style, colour or alignment) in the shared changed fields. The flag
 * `showingBlock` keeps ShowBlock's own text update from being taken as typing.
 */
#include "dialogs/ShapeTextPage.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/FontColorControls.h"
#include "dialogs/FontPreviewInput.h"
#include "dialogs/ShapeEditing.h"
#include "document/AlbumObject.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

TShapeTextPage::TShapeTextPage(TShapeEditing& editing, QWidget* parent)
    : QWidget(parent), editing(editing) {
    controls = BuildTextBlockPage(this, "Te&xt:", 240, this);
    controls.rbBlock[0]->setChecked(true);
    ConnectControls();
}

void TShapeTextPage::ConnectControls() {
    for (QRadioButton* rb : controls.rbBlock)
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) ShowBlock();
        });
    connect(controls.Memo1, &QPlainTextEdit::textChanged, this, &TShapeTextPage::LinesChanged);
    connect(controls.btFont, &QPushButton::clicked, this, &TShapeTextPage::ChooseFont);
    connect(controls.btColor, &QPushButton::clicked, this, &TShapeTextPage::ChooseColor);
    connect(controls.rbLJ, &QRadioButton::clicked, this, [this] { Align(AlignLeft); });
    connect(controls.rbCJ, &QRadioButton::clicked, this, [this] { Align(AlignCentre); });
    connect(controls.rbRJ, &QRadioButton::clicked, this, [this] { Align(AlignRight); });
}

void TShapeTextPage::FocusLines() {
    controls.Memo1->setFocus();
}

void TShapeTextPage::SelectLines() {
    controls.Memo1->selectAll();
}

int TShapeTextPage::CurrentBlock() const {
    for (int i = 0; i < 4; ++i)
        if (controls.rbBlock[static_cast<size_t>(i)]->isChecked()) return i;
    // If no block button is checked, block 0 is used.
    return 0;
}

void TShapeTextPage::ShowBlock() {
    // Before InitStuff has set a scratch object, there is nothing to show.
    if (!editing.Scratch) return;
    const str_text& block = editing.Scratch->TextBlocks[static_cast<size_t>(CurrentBlock())];
    showingBlock = true;
    // setPlainText emits textChanged, and LinesChanged then sees showingBlock set and returns
    // without writing back.
    controls.Memo1->setPlainText(EditorTextOf(block.Text));
    showingBlock = false;
    ShowFont(controls.lblFont, block.Name, block.Size, block.Style, block.Color);
    // setChecked does not emit clicked, so showing an alignment does not call Align or mark it
    // changed.
    controls.rbLJ->setChecked(block.Align == AlignLeft);
    controls.rbCJ->setChecked(block.Align == AlignCentre);
    controls.rbRJ->setChecked(block.Align == AlignRight);
}

// A text or alignment the user set goes to every selected shape, also when
// it equals the reference shape's own.
void TShapeTextPage::LinesChanged() {
    if (showingBlock || !editing.Scratch) return;
    editing.Scratch->TextBlocks[static_cast<size_t>(CurrentBlock())].Text =
        LineListOf(controls.Memo1->toPlainText());
    // The text is written into the scratch block even while Recording is off, but it is only
    // flagged as changed once the dialog is shown.
    if (editing.Recording) editing.Changed.Set(BlockText(CurrentBlock()));
}

void TShapeTextPage::ChooseFont() {
    const int i = CurrentBlock();
    const auto changes = ChooseStoredFont(editing.Scratch->TextBlocks[static_cast<size_t>(i)]);
    // No result means the font dialog was cancelled. Otherwise only the parts it reports as
    // changed are flagged.
    if (!changes) return;
    TChangedFields& changed = editing.Changed;
    if (changes->Name) changed.Set(BlockFont(i));
    if (changes->Size) changed.Set(BlockSize(i));
    if (changes->Style) changed.Set(BlockStyle(i));
    if (changes->Color) changed.Set(BlockColor(i));
    // ShowBlock refreshes the font label from the updated block.
    ShowBlock();
}

void TShapeTextPage::ChooseColor() {
    const int i = CurrentBlock();
    if (!ChooseStoredColour(editing.Scratch->TextBlocks[static_cast<size_t>(i)].Color)) return;
    editing.Changed.Set(BlockColor(i));
    ShowBlock();
}

void TShapeTextPage::Align(std::uint8_t align) {
    if (!editing.Scratch) return;
    editing.Scratch->TextBlocks[static_cast<size_t>(CurrentBlock())].Align = align;
    // No ShowBlock is needed here, because the clicked radio button already shows the new
    // alignment.
    editing.Changed.Set(BlockAlign(CurrentBlock()));
}

void TShapeTextPage::OpenEnlargedEntry() {
    const str_text& block = editing.Scratch->TextBlocks[static_cast<size_t>(CurrentBlock())];
    QString text = controls.Memo1->toPlainText();
    int caret = controls.Memo1->textCursor().position();
    // The enlarged entry gets the block's font name, style and colour along with the current text
    // and caret. A false return leaves the lines untouched.
    if (!TFIN::Edit(true, block.Name, block.Style, block.Color, text, caret, window())) return;
    // setPlainText emits textChanged with showingBlock clear, so LinesChanged stores the text and
    // flags it, the same as typing would.
    controls.Memo1->setPlainText(text);
}

bool TShapeTextPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls.Memo1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl+E with no other modifier is caught. Returning true keeps the key from reaching
        // the lines.
        if (key->key() == Qt::Key_E && key->modifiers() == Qt::ControlModifier) {
            OpenEnlargedEntry();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
