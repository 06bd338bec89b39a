#include "dialogs/ShapeProps.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "core/Text.h"
#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontColorControls.h"
#include "dialogs/FontPreviewInput.h"
#include "dialogs/NumberField.h"
#include "dialogs/ScratchNumberEdits.h"
#include "dialogs/TextBlockPage.h"
#include "document/AlbumState.h"
#include "editing/ChangedFields.h"
#include "editing/Groups.h"
#include "editing/Positioning.h"
#include "editing/PropertyTrials.h"
#include "platform/StandardDialogs.h"

#include <QComboBox>
#include <QFileInfo>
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
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <functional>

namespace {

QLineEdit* NumberEdit(QWidget* parent, const QString& name, int maxLength) {
    return NewNumberField(parent, name, maxLength, false, 80);
}

} // namespace

TShapeProps::TShapeProps(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Shape Object Properties");
    Pages = new QTabWidget(this);
    Pages->addTab(BuildGeneralPage(), "General");
    Pages->addTab(BuildTextPage(), "Text");
    const OkCancelRow buttons = MakeOkCancelRow(this, "O&K");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addWidget(buttons.Box);
    connect(buttons.Ok, &QPushButton::clicked, this, &TShapeProps::btOkayClick);
    NameControls({{Pages, "Pages"},
                  {coShape, "coShape"},
                  {coBorder, "coBorder"},
                  {btCBorder, "btCBorder"},
                  {btFColor, "btFColor"},
                  {ebName, "ebName"},
                  {ebLeft, "ebLeft"},
                  {ebTop, "ebTop"},
                  {ebWidth, "ebWidth"},
                  {ebHeight, "ebHeight"},
                  {ebNDI, "ebNDI"},
                  {ebNDO, "ebNDO"},
                  {ebAGap, "ebAGap"},
                  {ebBGap, "ebBGap"},
                  {ebNGap, "ebNGap"},
                  {ebIGap, "ebIGap"},
                  {lblImage, "lblImage"},
                  {ebImage, "ebImage"},
                  {btBrowse, "btBrowse"}});
    // Ctrl+Tab turns the page wherever the focus is.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            Pages->setCurrentIndex(1 - Pages->currentIndex());
            (Pages->currentIndex() == 1 ? static_cast<QWidget*>(Memo1) : coShape)->setFocus();
        });
    ConnectEdits();
}

QWidget* TShapeProps::BuildGeneralPage() {
    auto* page = new QWidget;
    coShape = new QComboBox(page);
    coShape->addItems({"Rectangle", "Diamond", "Triangle", "Inverted Triangle", "Circle"});
    coBorder = new QComboBox(page);
    IM_Border = new QLabel(page);
    IM_Border->setFixedSize(75, 25);
    btCBorder = new QPushButton("B&order Color", page);
    btFColor = new QPushButton("&Fill Color", page);
    ebName = new QLineEdit(page);
    ebName->setMaxLength(64);
    ebLeft = NumberEdit(page, "Left", 6);
    ebTop = NumberEdit(page, "Top", 6);
    ebWidth = NumberEdit(page, "Width", 6);
    ebHeight = NumberEdit(page, "Height", 6);
    ebNDI = NumberEdit(page, "Space Inside Frame", 4);
    ebNDO = NumberEdit(page, "Space Outside Frame", 4);
    ebAGap = NumberEdit(page, "Above Text Gap", 5);
    ebBGap = NumberEdit(page, "Below Text Gap", 5);
    ebNGap = NumberEdit(page, "Inside Nudge", 5);
    ebIGap = NumberEdit(page, "Image/Text Gap", 5);
    ebImage = new QLineEdit(page);
    ebImage->setReadOnly(true);
    ebImage->setMaxLength(250);
    ebImage->setMinimumWidth(320);
    ebImage->installEventFilter(this);
    btBrowse = new QPushButton("...", page);
    btBrowse->setFixedWidth(32);
    btBrowse->setToolTip("Choose a picture file");
    lblImage = BuddyLabel("&Picture File:", ebImage, page);
    lblImage->setToolTip("Click: Clear image");
    lblImage->setCursor(Qt::PointingHandCursor);
    lblImage->installEventFilter(this);

    auto* style = new QGroupBox("Appearance", page);
    auto* styleForm = new QGridLayout(style);
    styleForm->addWidget(BuddyLabel("Current &Shape:", coShape, style), 0, 0);
    styleForm->addWidget(coShape, 0, 1);
    styleForm->addWidget(BuddyLabel("&Border Style:", coBorder, style), 1, 0);
    styleForm->addWidget(coBorder, 1, 1);
    styleForm->addWidget(IM_Border, 1, 2);
    auto* colors = new QHBoxLayout;
    colors->addWidget(btCBorder);
    colors->addWidget(btFColor);
    styleForm->addLayout(colors, 2, 1, 1, 2);
    styleForm->addWidget(BuddyLabel("Bookmark &Name:", ebName, style), 3, 0);
    styleForm->addWidget(ebName, 3, 1, 1, 2);

    auto* place = new QGroupBox("Frame Position and Size", page);
    auto* placeForm = new QFormLayout(place);
    placeForm->addRow(BuddyLabel("&Left:", ebLeft, place), ebLeft);
    placeForm->addRow(BuddyLabel("&Top:", ebTop, place), ebTop);
    placeForm->addRow(BuddyLabel("&Width:", ebWidth, place), ebWidth);
    placeForm->addRow(BuddyLabel("&Height:", ebHeight, place), ebHeight);

    auto* spacing = new QGroupBox("Spaces and Gaps", page);
    auto* spacingForm = new QFormLayout(spacing);
    spacingForm->addRow(BuddyLabel("Space &Inside Frame:", ebNDI, spacing), ebNDI);
    spacingForm->addRow(BuddyLabel("Space O&utside Frame:", ebNDO, spacing), ebNDO);
    spacingForm->addRow(BuddyLabel("&Above Text Gap:", ebAGap, spacing), ebAGap);
    spacingForm->addRow(BuddyLabel("B&elow Text Gap:", ebBGap, spacing), ebBGap);
    spacingForm->addRow(BuddyLabel("Inside Nud&ge:", ebNGap, spacing), ebNGap);
    spacingForm->addRow(BuddyLabel("I&mage/Text Gap:", ebIGap, spacing), ebIGap);

    auto* picture = new QHBoxLayout;
    picture->addWidget(lblImage);
    picture->addWidget(ebImage, 1);
    picture->addWidget(btBrowse);

    auto* grid = new QGridLayout(page);
    grid->addWidget(style, 0, 0, 1, 2);
    grid->addWidget(place, 1, 0);
    grid->addWidget(spacing, 1, 1);
    grid->addLayout(picture, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    SetTabOrder({coShape, coBorder, btCBorder, btFColor, ebName, ebLeft, ebTop, ebWidth, ebHeight,
                 ebNDI, ebNDO, ebAGap, ebBGap, ebNGap, ebIGap, ebImage, btBrowse});
    return page;
}

QWidget* TShapeProps::BuildTextPage() {
    const TTextBlockPage c = BuildTextBlockPage(new QWidget, "Te&xt:", 240, this);
    rbBlock = c.rbBlock;
    Memo1 = c.Memo1;
    lblFont = c.lblFont;
    btFont = c.btFont;
    btColor = c.btColor;
    rbLJ = c.rbLJ;
    rbCJ = c.rbCJ;
    rbRJ = c.rbRJ;
    rbBlock[0]->setChecked(true);
    return c.Page;
}

void TShapeProps::ConnectEdits() {
    WatchEdits(
        this,
        {ebName, ebLeft, ebTop, ebWidth, ebHeight, ebNDI, ebNDO, ebAGap, ebBGap, ebNGap, ebIGap},
        [this](QLineEdit* edit) { EditChanged(edit); });
    connect(coShape, &QComboBox::activated, this, [this](int index) {
        if (!recording) return;
        scratch->SetKind(index);
        changed.Set(cfKind);
        MarkChanged(coShape);
    });
    connect(coBorder, &QComboBox::activated, this, [this](int index) {
        if (!recording) return;
        scratch->SetBorderStyle(index);
        changed.Set(cfBorderStyle);
        MarkChanged(coBorder);
        DrawBorderPreview();
    });
    connect(btCBorder, &QPushButton::clicked, this, [this] { ChooseColor(true); });
    connect(btFColor, &QPushButton::clicked, this, [this] { ChooseColor(false); });
    connect(btBrowse, &QPushButton::clicked, this, &TShapeProps::btBrowseClick);
    for (QRadioButton* rb : rbBlock)
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) ShowBlock();
        });
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TShapeProps::MemoChanged);
    connect(btFont, &QPushButton::clicked, this, &TShapeProps::btFontClick);
    connect(btColor, &QPushButton::clicked, this, &TShapeProps::btColorClick);
    connect(rbLJ, &QRadioButton::clicked, this, [this] { AlignClick(AlignLeft); });
    connect(rbCJ, &QRadioButton::clicked, this, [this] { AlignClick(AlignCentre); });
    connect(rbRJ, &QRadioButton::clicked, this, [this] { AlignClick(AlignRight); });
}

void TShapeProps::InitStuff(TAlbumObject* object, int page) {
    recording = false;
    scratch = object;
    for (QWidget* w : std::initializer_list<QWidget*>{coShape, coBorder, ebName, ebLeft, ebTop,
                                                      ebWidth, ebHeight, ebNDI, ebNDO, ebAGap,
                                                      ebBGap, ebNGap, ebIGap, ebImage})
        MarkUnchanged(w);
    coBorder->clear();
    for (int i = 0; i < std::max(1, Settings.ObjectBorderCount) && i < MaxStyles; ++i)
        coBorder->addItem(
            QString::fromStdString(Settings.ObjectBorderStyles[static_cast<size_t>(i)].Name));
    if (scratch->GroupId >= 0) {
        scratch->SetFrameLeft(OGroupLeft(scratch->GroupId));
        scratch->SetFrameTop(OGroupTop(scratch->GroupId));
    }
    const double cx = TPositioning::OriginX(), cy = TPositioning::OriginY();
    ebLeft->setText(NumberText(scratch->FrameLeft - cx));
    ebTop->setText(NumberText(scratch->FrameTop - cy));
    ebWidth->setText(NumberText(scratch->FrameWidth));
    ebHeight->setText(NumberText(scratch->FrameHeight));
    coShape->setCurrentIndex(std::clamp(scratch->Kind, 0, 4));
    coBorder->setCurrentIndex(scratch->GetBorderStyle());
    ebName->setText(QString::fromStdString(scratch->Bookmark));
    ebImage->setText(QString::fromStdString(scratch->ImagePath));
    ebNDI->setText(NumberText(scratch->InsideSpace));
    ebNDO->setText(NumberText(scratch->OutsideSpace));
    ebAGap->setText(NumberText(scratch->AboveGap));
    ebBGap->setText(NumberText(scratch->BelowGap));
    ebNGap->setText(NumberText(scratch->InsideGap));
    ebIGap->setText(NumberText(scratch->ImageGap));
    ShowBlock();
    DrawBorderPreview();
    Pages->setCurrentIndex(page == 1 ? 1 : 0);
}

int TShapeProps::ShownPage() const {
    return Pages->currentIndex();
}

void TShapeProps::SetSizesEnabled(bool enabled) {
    ebWidth->setEnabled(enabled);
    ebHeight->setEnabled(enabled);
}

void TShapeProps::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Pages->currentIndex() == 1) {
        Memo1->selectAll();
        Memo1->setFocus();
    } else {
        coShape->setFocus();
    }
    recording = true;
}

void TShapeProps::EditChanged(QLineEdit* edit) {
    if (!recording || !scratch) return;
    if (edit == ebName) {
        MarkChanged(edit);
        scratch->SetBookmark(Trim(edit->text().toStdString()));
        changed.Set(cfBookmark);
        return;
    }
    const double cx = TPositioning::OriginX(), cy = TPositioning::OriginY();
    RecordNumberEdit(
        edit, *scratch, changed,
        {{ebLeft, cfFrameLeft, [cx](TAlbumObject& s, double v) { s.SetFrameLeft(v + cx); }},
         {ebTop, cfFrameTop, [cy](TAlbumObject& s, double v) { s.SetFrameTop(v + cy); }},
         {ebWidth, cfFrameWidth,
          [](TAlbumObject& s, double v) { s.SetFrameWidth(std::max(MinShapeSize, v)); }},
         {ebHeight, cfFrameHeight,
          [](TAlbumObject& s, double v) { s.SetFrameHeight(std::max(MinShapeSize, v)); }},
         {ebNDI, cfInsideSpace, [](TAlbumObject& s, double v) { s.SetInsideSpace(v); }},
         {ebNDO, cfOutsideSpace, [](TAlbumObject& s, double v) { s.SetOutsideSpace(v); }},
         {ebAGap, cfAboveGap, [](TAlbumObject& s, double v) { s.SetAboveGap(v); }},
         {ebBGap, cfBelowGap, [](TAlbumObject& s, double v) { s.SetBelowGap(v); }},
         {ebNGap, cfInsideGap, [](TAlbumObject& s, double v) { s.SetInsideGap(v); }},
         {ebIGap, cfImageGap, [](TAlbumObject& s, double v) { s.SetImageGap(v); }}});
}

void TShapeProps::DrawBorderPreview() {
    if (!scratch) return;
    const str_border_style& style = StyleAt(Settings.ObjectBorderStyles, scratch->GetBorderStyle());
    IM_Border->setPixmap(
        QPixmap::fromImage(EdgePreview(style.Edge, scratch->GetBorderColor(), scratch->FillColor)));
}

void TShapeProps::ChooseColor(bool border) {
    if (!scratch) return;
    const auto color = CurrentStandardDialogs().ChooseColor(border ? scratch->GetBorderColor()
                                                                   : scratch->FillColor);
    if (!color) return;
    if (border) {
        scratch->SetBorderColor(*color);
        changed.Set(cfBorderColor);
    } else {
        scratch->SetFillColor(*color);
        changed.Set(cfFillColor);
    }
    DrawBorderPreview();
}

void TShapeProps::lblImageClick() {
    ebImage->clear();
    changed.Set(cfPicture);
    MarkChanged(ebImage);
}

void TShapeProps::btBrowseClick() {
    const auto file = CurrentStandardDialogs().ChoosePicture(
        "Please locate an image file", "Bitmap Files|*.bmp", Settings.LoadPath);
    if (!file) return;
    Settings.LoadPath = std::filesystem::path(*file).parent_path().string();
    // Paths keep their case: the file system tells names apart by it.
    if (std::filesystem::exists(*file) && LowerAscii(*file).find(".bmp") != std::string::npos) {
        ebImage->setText(QString::fromStdString(*file));
        changed.Set(cfPicture);
        MarkChanged(ebImage);
    }
}

int TShapeProps::CurrentBlock() const {
    for (int i = 0; i < 4; ++i)
        if (rbBlock[static_cast<size_t>(i)]->isChecked()) return i;
    return 0;
}

void TShapeProps::ShowBlock() {
    if (!scratch) return;
    const str_text& block = scratch->TextBlocks[static_cast<size_t>(CurrentBlock())];
    showingBlock = true;
    Memo1->setPlainText(EditorTextOf(block.Text));
    showingBlock = false;
    ShowFont(lblFont, block.Name, block.Size, block.Style, block.Color);
    rbLJ->setChecked(block.Align == AlignLeft);
    rbCJ->setChecked(block.Align == AlignCentre);
    rbRJ->setChecked(block.Align == AlignRight);
}

// A text or alignment the user set goes to every selected shape, also when
// it equals the reference shape's own.
void TShapeProps::MemoChanged() {
    if (showingBlock || !scratch) return;
    scratch->TextBlocks[static_cast<size_t>(CurrentBlock())].Text =
        LineListOf(Memo1->toPlainText());
    if (recording) changed.Set(BlockText(CurrentBlock()));
}

void TShapeProps::btFontClick() {
    const int i = CurrentBlock();
    str_text& block = scratch->TextBlocks[static_cast<size_t>(i)];
    FontChoice preset{block.Name,
                      block.Size,
                      StyleBold(block.Style),
                      StyleItalic(block.Style),
                      StyleUnderline(block.Style),
                      block.Color};
    const auto chosen = CurrentStandardDialogs().ChooseFont(preset);
    if (!chosen) return;
    const FontChanges changes = ChangesOf(preset, *chosen);
    block.Name = chosen->Name;
    block.Size = chosen->Size;
    block.Style = StyleLetters(chosen->Bold, chosen->Italic, chosen->Underline);
    block.Color = chosen->Color;
    if (changes.Name) changed.Set(BlockFont(i));
    if (changes.Size) changed.Set(BlockSize(i));
    if (changes.Style) changed.Set(BlockStyle(i));
    if (changes.Color) changed.Set(BlockColor(i));
    ShowBlock();
}

void TShapeProps::btColorClick() {
    const int i = CurrentBlock();
    str_text& block = scratch->TextBlocks[static_cast<size_t>(i)];
    const auto color = CurrentStandardDialogs().ChooseColor(block.Color);
    if (!color) return;
    block.Color = *color;
    changed.Set(BlockColor(i));
    ShowBlock();
}

void TShapeProps::AlignClick(std::uint8_t align) {
    if (!scratch) return;
    scratch->TextBlocks[static_cast<size_t>(CurrentBlock())].Align = align;
    changed.Set(BlockAlign(CurrentBlock()));
}

void TShapeProps::OpenEnlargedEntry() {
    const str_text& block = scratch->TextBlocks[static_cast<size_t>(CurrentBlock())];
    QString text = Memo1->toPlainText();
    int caret = Memo1->textCursor().position();
    if (!TFIN::Edit(true, block.Name, block.Style, block.Color, text, caret, this)) return;
    Memo1->setPlainText(text);
}

bool TShapeProps::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblImage && event->type() == QEvent::MouseButtonRelease) {
        lblImageClick();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == Memo1 && key->key() == Qt::Key_E &&
            key->modifiers() == Qt::ControlModifier) {
            OpenEnlargedEntry();
            return true;
        }
        // The picture path is not typed; Delete clears it like a click on its label.
        if (watched == ebImage &&
            (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)) {
            lblImageClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TShapeProps::btOkayClick() {
    if (!NumbersValid(
            {ebLeft, ebTop, ebWidth, ebHeight, ebNDI, ebNDO, ebAGap, ebBGap, ebNGap, ebIGap}))
        return;
    const std::string path = Trim(ebImage->text().toStdString());
    if (changed.Has(cfPicture) && !path.empty() &&
        (!std::filesystem::exists(path) || LowerAscii(path).find(".bmp") == std::string::npos)) {
        InfoMessage("The image file is not valid.");
        return;
    }
    const TrialResult trial = TryShapeProperties(*scratch, changed);
    if (trial != TrialResult::Fits) {
        InfoMessage(TrialMessage(trial));
        return;
    }
    if (changed.Has(cfPicture)) scratch->SetImagePath(path);
    accept();
}
