/*
 * Edits, in place, the starting lines, font, colour and alignment of the four text blocks held in
 * Settings.ObjectText. The member block picks which entry every control reads and writes. The
 * block radio buttons call SelectTextBlock, which refills the memo, font label and alignment
 * buttons from that entry. Memo edits, font and colour choices and alignment clicks then write
 * straight back into the same entry. The loading flag stops the memo's own refill from being
 * written back as a user edit, and a Ctrl+E key press for the memo that reaches eventFilter opens
 * the enlarged entry.
 */
#include "dialogs/PrefsTextPage.h"

#include "config/Settings.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontColorControls.h"
#include "dialogs/FontPreviewInput.h"
#include "dialogs/TextBlockPage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

TPrefsTextPage::TPrefsTextPage(QWidget* parent) : QWidget(parent) {
    controls = BuildTextBlockPage(this, "Te&xt of new shapes:", 220, this);
    ConnectControls();
}

void TPrefsTextPage::ConnectControls() {
    for (QRadioButton* rb : controls.rbBlock)
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            // toggled fires for the button turned off as well as the one turned on, so without the
            // check the old block would be selected again. The Tag property carries the block
            // number, which SelectTextBlock clamps.
            if (on) SelectTextBlock(rb->property("Tag").toInt());
        });
    connect(controls.Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText also emits textChanged, so refills made while loading is set are not stored
        // as typed lines.
        if (!loading)
            Settings.ObjectText[static_cast<size_t>(block)].Text =
                LineListOf(controls.Memo1->toPlainText());
    });
    connect(controls.btFont, &QPushButton::clicked, this, [this] {
        // The label is redrawn only when ChooseStoredFont returns true.
        if (ChooseStoredFont(Settings.ObjectText[static_cast<size_t>(block)])) ShowBlockFont();
    });
    connect(controls.btColor, &QPushButton::clicked, this, [this] {
        if (ChooseStoredColour(Settings.ObjectText[static_cast<size_t>(block)].Color))
            ShowBlockFont();
    });
    // Buttons are wired through clicked rather than toggled, because setChecked in SelectTextBlock
    // does not emit clicked and so never rewrites Align.
    for (auto [rb, align] : {std::pair{controls.rbLJ, AlignLeft},
                             {controls.rbCJ, AlignCentre},
                             {controls.rbRJ, AlignRight}})
        connect(rb, &QRadioButton::clicked, this,
                [this, a = align] { Settings.ObjectText[static_cast<size_t>(block)].Align = a; });
}

void TPrefsTextPage::Load() {
    // With loading set, SelectTextBlock neither stores the refill nor moves the focus.
    loading = true;
    controls.rbBlock[0]->setChecked(true);
    // Called directly because checking a button that is already checked emits no toggled signal,
    // and then nothing else would refill the controls.
    SelectTextBlock(0);
    loading = false;
}

void TPrefsTextPage::FocusFirst() {
    controls.Memo1->selectAll();
    controls.Memo1->setFocus();
}

// A block chosen in the open dialog is ready to be typed over.
void TPrefsTextPage::SelectTextBlock(int b) {
    // A tag outside 0..3 still picks a real entry: 7 becomes block 3 and -1 becomes block 0.
    block = std::clamp(b, 0, 3);
    const str_text& t = Settings.ObjectText[static_cast<size_t>(block)];
    // The previous value is restored rather than cleared, so a call made from Load stays in
    // loading mode until Load ends.
    const bool wasLoading = loading;
    loading = true;
    controls.Memo1->setPlainText(EditorTextOf(t.Text));
    loading = wasLoading;
    ShowBlockFont();
    controls.rbLJ->setChecked(t.Align == AlignLeft);
    controls.rbCJ->setChecked(t.Align == AlignCentre);
    controls.rbRJ->setChecked(t.Align == AlignRight);
    // The focus moves only on a choice the user made while the dialog is showing.
    if (!loading && window()->isVisible()) FocusFirst();
}

void TPrefsTextPage::ShowBlockFont() {
    const str_text& t = Settings.ObjectText[static_cast<size_t>(block)];
    ShowFont(controls.lblFont, t.Name, t.Size, t.Style, t.Color);
}

void TPrefsTextPage::OpenEnlargedEntry() {
    const str_text& t = Settings.ObjectText[static_cast<size_t>(block)];
    QString text = controls.Memo1->toPlainText();
    int caret = controls.Memo1->textCursor().position();
    // When Edit returns false the memo keeps its text and caret.
    if (!TFIN::Edit(true, t.Name, t.Style, t.Color, text, caret, window())) return;
    // loading is not set here, so this text is stored into Settings through textChanged like typed
    // text.
    controls.Memo1->setPlainText(text);
    QTextCursor cursor = controls.Memo1->textCursor();
    // The caret may lie past the new end: a caret at 40 in a text now 25 characters long lands at
    // 25.
    cursor.setPosition(
        std::clamp(caret, 0, static_cast<int>(controls.Memo1->toPlainText().size())));
    controls.Memo1->setTextCursor(cursor);
}

bool TPrefsTextPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls.Memo1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl alone counts; Ctrl+Shift+E goes on to the memo.
        if (key->key() == Qt::Key_E && key->modifiers() == Qt::ControlModifier) {
            OpenEnlargedEntry();
            // Returning true keeps the key from reaching the memo.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
