/*
 * General page of the shape dialog. Load fills the controls from editing.Scratch, and changes are
 * accepted only once editing.Recording is set. Each user change goes into Scratch at once and
 * flags its field in editing.Changed. Number and name edits arrive through WatchEdits, the shape
 * and border lists through activated, and the colours through the colour dialog. The picture path
 * is held in ebImage only and flagged as cfPicture, for the dialog to read through PicturePath.
 */
#include "dialogs/ShapeGeneralPage.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "core/Text.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/NumberField.h"
#include "dialogs/ScratchNumberEdits.h"
#include "dialogs/ShapeEditing.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "editing/Groups.h"
#include "editing/Positioning.h"
#include "platform/StandardDialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

namespace {

QLineEdit* NumberEdit(QWidget* parent, const QString& name, int maxLength) {
    return NewNumberField(parent, name, maxLength, false, 80);
}

} // namespace

TShapeGeneralPage::TShapeGeneralPage(TShapeEditing& editing, QWidget* parent)
    : QWidget(parent), editing(editing) {
    coShape = new QComboBox(this);
    // The item index is the shape kind passed to SetKind, and Load clamps the kind into these
    // five, 0 to 4.
    coShape->addItems({"Rectangle", "Diamond", "Triangle", "Inverted Triangle", "Circle"});
    coBorder = new QComboBox(this);
    IM_Border = new QLabel(this);
    IM_Border->setFixedSize(75, 25);
    btCBorder = new QPushButton("B&order Color", this);
    btFColor = new QPushButton("&Fill Color", this);
    ebName = new QLineEdit(this);
    ebName->setMaxLength(64);
    ebLeft = NumberEdit(this, "Left", 6);
    ebTop = NumberEdit(this, "Top", 6);
    ebWidth = NumberEdit(this, "Width", 6);
    ebHeight = NumberEdit(this, "Height", 6);
    ebNDI = NumberEdit(this, "Space Inside Frame", 4);
    ebNDO = NumberEdit(this, "Space Outside Frame", 4);
    ebAGap = NumberEdit(this, "Above Text Gap", 5);
    ebBGap = NumberEdit(this, "Below Text Gap", 5);
    ebNGap = NumberEdit(this, "Inside Nudge", 5);
    ebIGap = NumberEdit(this, "Image/Text Gap", 5);
    ebImage = new QLineEdit(this);
    // The path is never typed; it is set by Browse and cleared by a Delete or Backspace key or a
    // click on the label.
    ebImage->setReadOnly(true);
    ebImage->setMaxLength(250);
    ebImage->setMinimumWidth(320);
    ebImage->installEventFilter(this);
    btBrowse = new QPushButton("...", this);
    btBrowse->setFixedWidth(32);
    btBrowse->setToolTip("Choose a picture file");
    lblImage = BuddyLabel("&Picture File:", ebImage, this);
    lblImage->setToolTip("Click: Clear image");
    lblImage->setCursor(Qt::PointingHandCursor);
    lblImage->installEventFilter(this);

    auto* style = new QGroupBox("Appearance", this);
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

    auto* place = new QGroupBox("Frame Position and Size", this);
    auto* placeForm = new QFormLayout(place);
    placeForm->addRow(BuddyLabel("&Left:", ebLeft, place), ebLeft);
    placeForm->addRow(BuddyLabel("&Top:", ebTop, place), ebTop);
    placeForm->addRow(BuddyLabel("&Width:", ebWidth, place), ebWidth);
    placeForm->addRow(BuddyLabel("&Height:", ebHeight, place), ebHeight);

    auto* spacing = new QGroupBox("Spaces and Gaps", this);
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

    auto* grid = new QGridLayout(this);
    grid->addWidget(style, 0, 0, 1, 2);
    grid->addWidget(place, 1, 0);
    grid->addWidget(spacing, 1, 1);
    grid->addLayout(picture, 2, 0, 1, 2);
    // An empty stretching row keeps the groups at the top when the page is taller than they need.
    grid->setRowStretch(3, 1);

    NameControls({{coShape, "coShape"},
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
    SetTabOrder({coShape, coBorder, btCBorder, btFColor, ebName, ebLeft, ebTop, ebWidth, ebHeight,
                 ebNDI, ebNDO, ebAGap, ebBGap, ebNGap, ebIGap, ebImage, btBrowse});
    ConnectControls();
}

void TShapeGeneralPage::ConnectControls() {
    // ebName is watched too, though it is not a number; EditChanged handles it on its own.
    WatchEdits(
        this,
        {ebName, ebLeft, ebTop, ebWidth, ebHeight, ebNDI, ebNDO, ebAGap, ebBGap, ebNGap, ebIGap},
        [this](QLineEdit* edit) { EditChanged(edit); });
    // activated fires only for a user's choice, not for setCurrentIndex in Load.
    connect(coShape, &QComboBox::activated, this, [this](int index) {
        if (!editing.Recording) return;
        // The list index is the kind, in the order of the items above.
        editing.Scratch->SetKind(index);
        editing.Changed.Set(cfKind);
        MarkChanged(coShape);
    });
    connect(coBorder, &QComboBox::activated, this, [this](int index) {
        if (!editing.Recording) return;
        editing.Scratch->SetBorderStyle(index);
        editing.Changed.Set(cfBorderStyle);
        MarkChanged(coBorder);
        // The preview shows the new style's edge straight away.
        DrawBorderPreview();
    });
    connect(btCBorder, &QPushButton::clicked, this, [this] { ChooseColor(true); });
    connect(btFColor, &QPushButton::clicked, this, [this] { ChooseColor(false); });
    connect(btBrowse, &QPushButton::clicked, this, &TShapeGeneralPage::BrowsePicture);
}

void TShapeGeneralPage::Load() {
    TAlbumObject& scratch = *editing.Scratch;
    // Clears the marks left by the last shape shown.
    for (QWidget* w : std::initializer_list<QWidget*>{coShape, coBorder, ebName, ebLeft, ebTop,
                                                      ebWidth, ebHeight, ebNDI, ebNDO, ebAGap,
                                                      ebBGap, ebNGap, ebIGap, ebImage})
        MarkUnchanged(w);
    coBorder->clear();
    // At least one style is listed and never more than MaxStyles: a count of 0 lists entry 0 only.
    for (int i = 0; i < std::max(1, Settings.ObjectBorderCount) && i < MaxStyles; ++i)
        coBorder->addItem(
            QString::fromStdString(Settings.ObjectBorderStyles[static_cast<size_t>(i)].Name));
    // A grouped shape shows and edits its group's position, not its own.
    if (scratch.GroupId >= 0) {
        scratch.SetFrameLeft(OGroupLeft(scratch.GroupId));
        scratch.SetFrameTop(OGroupTop(scratch.GroupId));
    }
    const double cx = TPositioning::OriginX(), cy = TPositioning::OriginY();
    // Positions are shown from the origin: FrameLeft 150 with an origin of 100 shows 50, and
    // EditChanged adds the origin back, so typing 50 stores 150.
    ebLeft->setText(NumberText(scratch.FrameLeft - cx));
    ebTop->setText(NumberText(scratch.FrameTop - cy));
    ebWidth->setText(NumberText(scratch.FrameWidth));
    ebHeight->setText(NumberText(scratch.FrameHeight));
    coShape->setCurrentIndex(std::clamp(scratch.Kind, 0, 4));
    // Set after the list is refilled, since clear dropped the earlier items.
    coBorder->setCurrentIndex(scratch.GetBorderStyle());
    ebName->setText(QString::fromStdString(scratch.Bookmark));
    ebImage->setText(QString::fromStdString(scratch.ImagePath));
    ebNDI->setText(NumberText(scratch.InsideSpace));
    ebNDO->setText(NumberText(scratch.OutsideSpace));
    ebAGap->setText(NumberText(scratch.AboveGap));
    ebBGap->setText(NumberText(scratch.BelowGap));
    ebNGap->setText(NumberText(scratch.InsideGap));
    ebIGap->setText(NumberText(scratch.ImageGap));
    DrawBorderPreview();
}

void TShapeGeneralPage::SetSizesEnabled(bool enabled) {
    ebWidth->setEnabled(enabled);
    ebHeight->setEnabled(enabled);
}

void TShapeGeneralPage::FocusFirst() {
    coShape->setFocus();
}

// The bookmark name is free text and is not checked.
bool TShapeGeneralPage::CheckNumbers() const {
    return NumbersValid(
        {ebLeft, ebTop, ebWidth, ebHeight, ebNDI, ebNDO, ebAGap, ebBGap, ebNGap, ebIGap});
}

std::string TShapeGeneralPage::PicturePath() const {
    return Trim(ebImage->text().toStdString());
}

void TShapeGeneralPage::EditChanged(QLineEdit* edit) {
    // Nothing is recorded while Load fills the controls or when there is no scratch shape.
    if (!editing.Recording || !editing.Scratch) return;
    if (edit == ebName) {
        MarkChanged(edit);
        // The bookmark is stored trimmed, though the edit keeps what was typed.
        editing.Scratch->SetBookmark(Trim(edit->text().toStdString()));
        editing.Changed.Set(cfBookmark);
        return;
    }
    // The origin is read at each keystroke, so an edit always stores the position the entry shows
    // plus the current origin.
    const double cx = TPositioning::OriginX(), cy = TPositioning::OriginY();
    RecordNumberEdit(
        edit, *editing.Scratch, editing.Changed,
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

void TShapeGeneralPage::DrawBorderPreview() {
    if (!editing.Scratch) return;
    const TAlbumObject& scratch = *editing.Scratch;
    const str_border_style& style = StyleAt(Settings.ObjectBorderStyles, scratch.GetBorderStyle());
    IM_Border->setPixmap(
        QPixmap::fromImage(EdgePreview(style.Edge, scratch.GetBorderColor(), scratch.FillColor)));
}

void TShapeGeneralPage::ChooseColor(bool border) {
    if (!editing.Scratch) return;
    TAlbumObject& scratch = *editing.Scratch;
    const auto color =
        CurrentStandardDialogs().ChooseColor(border ? scratch.GetBorderColor() : scratch.FillColor);
    if (!color) return;
    if (border) {
        scratch.SetBorderColor(*color);
        editing.Changed.Set(cfBorderColor);
    } else {
        scratch.SetFillColor(*color);
        editing.Changed.Set(cfFillColor);
    }
    // Both colours appear in the border preview, so it is redrawn after either change.
    DrawBorderPreview();
}

void TShapeGeneralPage::ClearPicture() {
    ebImage->clear();
    // Only the path text and its flag change; the scratch shape is not touched.
    editing.Changed.Set(cfPicture);
    MarkChanged(ebImage);
}

void TShapeGeneralPage::BrowsePicture() {
    const auto file = CurrentStandardDialogs().ChoosePicture(
        "Please locate an image file", "Bitmap Files|*.bmp", Settings.LoadPath);
    if (!file) return;
    // The folder is remembered even when the file is turned down below.
    Settings.LoadPath = std::filesystem::path(*file).parent_path().string();
    // Paths keep their case: the file system tells names apart by it.
    if (std::filesystem::exists(*file) && LowerAscii(*file).find(".bmp") != std::string::npos) {
        ebImage->setText(QString::fromStdString(*file));
        editing.Changed.Set(cfPicture);
        MarkChanged(ebImage);
    }
}

bool TShapeGeneralPage::eventFilter(QObject* watched, QEvent* event) {
    // A click on the label clears the path, and the event is consumed.
    if (watched == lblImage && event->type() == QEvent::MouseButtonRelease) {
        ClearPicture();
        return true;
    }
    // The picture path is not typed; Delete clears it like a click on its label.
    if (watched == ebImage && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            ClearPicture();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
