/*
 * Edits one text object's record in a modal dialog. InitStuff copies the object's record into
 * working and loaded and fills the controls; the user's edits flag fields in changed, and OK reads
 * the controls back into working, checks the result, and only then hands it to the object. The
 * font and colour pickers write straight into the controls and working.Color, and the larger
 * editor behind Ctrl+E edits the memo's text. InitStuff must come before the dialog is shown,
 * since showEvent is what starts the recording of changes.
 */
#include "dialogs/TextObjectDialog.h"

#include "core/KeyFilters.h"
#include "core/Parsing.h"
#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontPreviewInput.h"
#include "document/AlbumObject.h"
#include "editing/ChangedFields.h"
#include "editing/PropertyTrials.h"
#include "platform/StandardDialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

// Builds, lays out and connects the controls; nothing is filled in until InitStuff.
TdlgTextObject::TdlgTextObject(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Text Object Properties");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setTabChangesFocus(true);
    Memo1->setToolTip("Ctrl+E: edit in a larger window");
    // The dialog filters the memo's keys itself, so Ctrl+E opens the larger editor instead of
    // reaching the memo.
    Memo1->installEventFilter(this);
    auto* memoLabel = new QLabel("&Text Content:", this);
    memoLabel->setBuddy(Memo1);

    auto* font = new QGroupBox("Font Attributes", this);
    lblFontName = new QLabel(font);
    lblFontName->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblFontSample = new QLabel("The Quick Brown Fox Jumped Over The Lazy Dog", font);
    lblFontSample->setMinimumHeight(40);
    lblFontSample->setFixedWidth(420);
    ebFontSize = new QLineEdit(font);
    ebFontSize->setMaxLength(3);
    ebFontSize->setFixedWidth(50);
    // Filtered so that the size box takes only the keys IntegerKeyFilter accepts; see eventFilter.
    ebFontSize->installEventFilter(this);
    auto* sizeLabel = new QLabel("Point &Size:", font);
    sizeLabel->setBuddy(ebFontSize);
    cbBold = new QCheckBox("&Bold", font);
    cbItalic = new QCheckBox("&Italic", font);
    cbUnderline = new QCheckBox("&Underline", font);
    btBrowse = new QPushButton("&Font...", font);
    auto* fontGrid = new QGridLayout(font);
    fontGrid->addWidget(lblFontName, 0, 0, 1, 3);
    fontGrid->addWidget(btBrowse, 0, 3);
    fontGrid->addWidget(sizeLabel, 1, 0);
    fontGrid->addWidget(ebFontSize, 1, 1);
    auto* styles = new QHBoxLayout;
    for (QCheckBox* cb : {cbBold, cbItalic, cbUnderline})
        styles->addWidget(cb);
    fontGrid->addLayout(styles, 1, 2, 1, 2);
    fontGrid->addWidget(lblFontSample, 2, 0, 1, 4);

    auto* align = new QGroupBox("Alignment", this);
    auto* alignBox = new QVBoxLayout(align);
    rbLeft = new QRadioButton("&Left", align);
    rbCenter = new QRadioButton("&Center", align);
    rbRight = new QRadioButton("&Right", align);
    for (QRadioButton* rb : {rbLeft, rbCenter, rbRight})
        alignBox->addWidget(rb);
    auto* rotation = new QGroupBox("Rotation", this);
    auto* rotationBox = new QVBoxLayout(rotation);
    rb0 = new QRadioButton("&None", rotation);
    rb90 = new QRadioButton("9&0 deg.", rotation);
    rb180 = new QRadioButton("&180 deg.", rotation);
    rb270 = new QRadioButton("&270 deg.", rotation);
    for (QRadioButton* rb : {rb0, rb90, rb180, rb270})
        rotationBox->addWidget(rb);
    auto* colorBox = new QGroupBox("Text Color:", this);
    shpColor = new QFrame(colorBox);
    shpColor->setFixedSize(48, 24);
    shpColor->setFrameStyle(QFrame::Box);
    shpColor->setAutoFillBackground(true);
    btDefine = new QPushButton("&Define...", colorBox);
    auto* colorLayout = new QVBoxLayout(colorBox);
    colorLayout->addWidget(shpColor, 0, Qt::AlignHCenter);
    colorLayout->addWidget(btDefine);

    const OkCancelRow buttons = MakeOkCancelRow(this, "O&K");
    auto* lower = new QHBoxLayout;
    lower->addWidget(align);
    lower->addWidget(rotation);
    lower->addWidget(colorBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memoLabel);
    layout->addWidget(Memo1, 1);
    layout->addWidget(font);
    layout->addLayout(lower);
    layout->addWidget(buttons.Box);
    SetTabOrder({Memo1, ebFontSize, cbBold, cbItalic, cbUnderline, btBrowse, rbLeft, rbCenter,
                 rbRight, rb0, rb90, rb180, rb270, btDefine, buttons.Ok, buttons.Cancel});
    NameControls({{Memo1, "Memo1"},
                  {lblFontName, "lblFontName"},
                  {lblFontSample, "lblFontSample"},
                  {ebFontSize, "ebFontSize"},
                  {cbBold, "cbBold"},
                  {cbItalic, "cbItalic"},
                  {cbUnderline, "cbUnderline"},
                  {btBrowse, "btBrowse"},
                  {rbLeft, "rbLeft"},
                  {rbCenter, "rbCenter"},
                  {rbRight, "rbRight"},
                  {rb0, "rb0"},
                  {rb90, "rb90"},
                  {rb180, "rb180"},
                  {rb270, "rb270"},
                  {shpColor, "shpColor"},
                  {btDefine, "btDefine"}});

    connect(buttons.Ok, &QPushButton::clicked, this, &TdlgTextObject::btOkayClick);
    connect(btBrowse, &QPushButton::clicked, this, &TdlgTextObject::btBrowseClick);
    connect(btDefine, &QPushButton::clicked, this, &TdlgTextObject::btDefineClick);
    // The style boxes both refresh the sample and flag the style; the size box flags on
    // textEdited, which Qt emits only for user edits and not for setText.
    for (QCheckBox* cb : {cbBold, cbItalic, cbUnderline})
        connect(cb, &QCheckBox::clicked, this, [this] {
            ShowSample();
            Record(cfBlobStyle);
        });
    connect(ebFontSize, &QLineEdit::textEdited, this, [this] { Record(cfBlobSize); });
    for (QRadioButton* rb : {rbLeft, rbCenter, rbRight})
        connect(rb, &QRadioButton::clicked, this, [this] { Record(cfBlobAlign); });
    for (QRadioButton* rb : {rb0, rb90, rb180, rb270})
        connect(rb, &QRadioButton::clicked, this, [this] { Record(cfBlobOrient); });
}

// Flags a field only while recording is on, that is, from the dialog's showing onward; InitStuff
// turns it off before it fills the controls.
void TdlgTextObject::Record(int field) {
    if (recording) changed.Set(field);
}

void TdlgTextObject::InitStuff(TAlbumObject* target) {
    recording = false;
    object = target;
    // loaded keeps the record as it came, so OK can tell whether the text changed; working
    // collects the edits.
    working = loaded = target->TextBlob;
    Memo1->setPlainText(EditorTextOf(working.Text));
    lblFontName->setText(QString::fromStdString(working.Name));
    ebFontSize->setText(QString::number(working.Size));
    cbBold->setChecked(StyleBold(working.Style));
    cbItalic->setChecked(StyleItalic(working.Style));
    cbUnderline->setChecked(StyleUnderline(working.Style));
    rbLeft->setChecked(working.Align == AlignLeft);
    rbRight->setChecked(working.Align == AlignRight);
    rbCenter->setChecked(working.Align == AlignCentre);
    // Any orientation other than 90, 180 or 270 shows as None, e.g. 45 checks rb0; an Align value
    // matching none of the three leaves every alignment button unchecked.
    rb0->setChecked(working.Orient != 90 && working.Orient != 180 && working.Orient != 270);
    rb90->setChecked(working.Orient == 90);
    rb180->setChecked(working.Orient == 180);
    rb270->setChecked(working.Orient == 270);
    ShowColor();
    ShowSample();
}

void TdlgTextObject::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Memo1->selectAll();
    Memo1->setFocus();
    // Recording starts only after the base show and the memo's focus, so from here on every click
    // counts as a user change.
    recording = true;
}

void TdlgTextObject::ShowSample() {
    // The sample always shows 12 points, whatever the size box says; only the face and the three
    // styles follow the controls.
    QFont font(lblFontName->text());
    font.setPointSize(12);
    font.setBold(cbBold->isChecked());
    font.setItalic(cbItalic->isChecked());
    font.setUnderline(cbUnderline->isChecked());
    lblFontSample->setFont(font);
}

void TdlgTextObject::ShowColor() {
    QPalette palette = shpColor->palette();
    // The swatch's background and the sample's text both take working.Color, so they stay in step
    // after either picker.
    palette.setColor(QPalette::Window, ToQColor(working.Color));
    shpColor->setPalette(palette);
    QPalette sample = lblFontSample->palette();
    sample.setColor(QPalette::WindowText, ToQColor(working.Color));
    lblFontSample->setPalette(sample);
}

void TdlgTextObject::btBrowseClick() {
    // The font dialog starts from the current controls rather than from working, so edits not yet
    // confirmed carry over; the colour comes from working because no control holds it.
    FontChoice preset{lblFontName->text().toStdString(),
                      ParseInt(ebFontSize->text().toStdString(), false, 8),
                      cbBold->isChecked(),
                      cbItalic->isChecked(),
                      cbUnderline->isChecked(),
                      working.Color};
    const auto chosen = CurrentStandardDialogs().ChooseFont(preset);
    if (!chosen) return;
    // Only the parts the picker actually altered are flagged, set directly rather than through
    // Record.
    const FontChanges changes = ChangesOf(preset, *chosen);
    if (changes.Name) changed.Set(cfBlobName);
    if (changes.Size) changed.Set(cfBlobSize);
    if (changes.Style) changed.Set(cfBlobStyle);
    if (changes.Color) changed.Set(cfBlobColor);
    lblFontName->setText(QString::fromStdString(chosen->Name));
    ebFontSize->setText(QString::number(chosen->Size));
    cbBold->setChecked(chosen->Bold);
    cbItalic->setChecked(chosen->Italic);
    cbUnderline->setChecked(chosen->Underline);
    // Font and style go into the controls and are read back on OK; the colour has no control and
    // goes straight into working.
    working.Color = chosen->Color;
    ShowColor();
    ShowSample();
}

void TdlgTextObject::btDefineClick() {
    const auto color = CurrentStandardDialogs().ChooseColor(working.Color);
    // Cancelling leaves both the colour and the flags as they were.
    if (!color) return;
    changed.Set(cfBlobColor);
    working.Color = *color;
    ShowColor();
}

void TdlgTextObject::OpenEnlargedEntry() {
    QString text = Memo1->toPlainText();
    int caret = Memo1->textCursor().position();
    const std::string style =
        StyleLetters(cbBold->isChecked(), cbItalic->isChecked(), cbUnderline->isChecked());
    // text and caret are passed by reference and come back edited when TFIN::Edit returns true;
    // false leaves the memo untouched.
    if (!TFIN::Edit(true, lblFontName->text().toStdString(), style, working.Color, text, caret,
                    this))
        return;
    Memo1->setPlainText(text);
    QTextCursor cursor = Memo1->textCursor();
    // The caret is clamped to the new text, e.g. a caret of 50 in a text now 20 characters long
    // lands at 20.
    cursor.setPosition(std::clamp(caret, 0, static_cast<int>(Memo1->toPlainText().size())));
    Memo1->setTextCursor(cursor);
}

bool TdlgTextObject::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl alone with E counts; Ctrl+Shift+E passes through to the memo.
        if (watched == Memo1 && key->key() == Qt::Key_E &&
            key->modifiers() == Qt::ControlModifier) {
            OpenEnlargedEntry();
            return true;
        }
        // Only single printable characters without Ctrl are judged, so Backspace, the arrows and
        // Ctrl shortcuts still reach the box; a character that IntegerKeyFilter maps to 0 is
        // swallowed.
        if (watched == ebFontSize && key->text().size() == 1 &&
            !(key->modifiers() & Qt::ControlModifier)) {
            const char ch = key->text().at(0).toLatin1();
            if (ch >= ' ' && IntegerKeyFilter(ch, false) == 0) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TdlgTextObject::btOkayClick() {
    working.Text = LineListOf(Memo1->toPlainText());
    working.Name = lblFontName->text().toStdString();
    // The size is clamped to 4..500: "2" becomes 4, "900" becomes 500.
    working.Size = std::clamp(ParseInt(ebFontSize->text().toStdString(), false, 8), 4, 500);
    working.Style =
        StyleLetters(cbBold->isChecked(), cbItalic->isChecked(), cbUnderline->isChecked());
    // With no alignment button checked the record gets AlignLeft, and with no rotation button
    // checked it gets 0.
    working.Align = rbCenter->isChecked()  ? AlignCentre
                    : rbRight->isChecked() ? AlignRight
                                           : AlignLeft;
    working.Orient = rb90->isChecked()    ? 90
                     : rb180->isChecked() ? 180
                     : rb270->isChecked() ? 270
                                          : 0;
    working.Reserved = 0;
    // The text flag comes from comparing with loaded, not from edit events, so typing and then
    // undoing counts as no change.
    if (working.Text != loaded.Text) changed.Set(cfBlobText);
    // An empty text keeps the dialog open with the user's entries intact.
    if (working.Text.empty()) {
        InfoMessage("You can't create an empty text object!");
        return;
    }
    // With TrySelection the record is first tried on the selected text objects with the changed
    // fields; any result other than Fits keeps the dialog open and shows that result's message.
    const TrialResult trial =
        TrySelection ? TryTextProperties(working, changed) : TrialResult::Fits;
    if (trial != TrialResult::Fits) {
        InfoMessage(TrialMessage(trial));
        return;
    }
    // The object gets the record only after every check has passed; then the dialog closes as
    // accepted.
    object->SetTextBlob(working);
    accept();
}

// Runs the dialog modally on the stack; InitStuff comes before exec, so showEvent finds the
// controls already filled.
bool EditNewTextObject(TAlbumObject& object, QWidget* parent) {
    TdlgTextObject dialog(parent);
    dialog.TrySelection = false; // the placement checks the new object's fit itself
    dialog.InitStuff(&object);
    return dialog.exec() == QDialog::Accepted;
}
