/*
 * Builds and drives the Line Properties dialog, which edits a scratch album object rather than the
 * line itself. InitStuff must run before the dialog is shown: it stores the object, copies its
 * position, size, style and edge into the controls, and draws the style preview. Recording starts
 * only in showEvent, so InitStuff filling the fields is not taken as user edits. After that, each
 * field edit, style choice, colour pick and edge toggle writes into the scratch object and sets a
 * flag in the changed-field set. OK checks the numbers and the trial fit before accepting.
 */
#include "dialogs/LineProp.h"

#include "config/Settings.h"
#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/NumberField.h"
#include "dialogs/ScratchNumberEdits.h"
#include "document/AlbumState.h"
#include "editing/ChangedFields.h"
#include "editing/Groups.h"
#include "editing/Positioning.h"
#include "editing/PropertyTrials.h"
#include "platform/StandardDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TLineProp::TLineProp(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Line Properties");
    auto* style = new QGroupBox("Appearance", this);
    coLine = new QComboBox(style);
    IM_Line = new QLabel(style);
    IM_Line->setFixedSize(75, 25);
    btLColor = new QPushButton("L&ine Color", style);
    cbAlt = new QCheckBox("&Draw from opposite edge", style);
    auto* styleLabel = new QLabel("Line Object &Style:", style);
    styleLabel->setBuddy(coLine);
    auto* styleGrid = new QGridLayout(style);
    styleGrid->addWidget(styleLabel, 0, 0);
    styleGrid->addWidget(coLine, 0, 1);
    styleGrid->addWidget(IM_Line, 0, 2);
    styleGrid->addWidget(btLColor, 1, 1);
    styleGrid->addWidget(cbAlt, 2, 1, 1, 2);

    auto* place = new QGroupBox("Position and Size", this);
    auto* form = new QGridLayout(place);
    // All four position and size fields come from the same NewNumberField call and differ only in
    // their name.
    auto edit = [place](QLineEdit*& e, const QString& name) {
        e = NewNumberField(place, name, 6, false, 80);
    };
    edit(ebLeft, "Left");
    edit(ebTop, "Top");
    edit(ebWidth, "Width");
    edit(ebHeight, "Height");
    auto* lblLeft = new QLabel("&Left:", place);
    auto* lblTop = new QLabel("&Top:", place);
    lblWidth = new QLabel("&Width:", place);
    lblHeight = new QLabel("&Height:", place);
    lblLeft->setBuddy(ebLeft);
    lblTop->setBuddy(ebTop);
    lblWidth->setBuddy(ebWidth);
    lblHeight->setBuddy(ebHeight);
    form->addWidget(lblLeft, 0, 0);
    form->addWidget(ebLeft, 0, 1);
    form->addWidget(lblTop, 0, 2);
    form->addWidget(ebTop, 0, 3);
    form->addWidget(lblWidth, 1, 0);
    form->addWidget(ebWidth, 1, 1);
    form->addWidget(lblHeight, 1, 2);
    form->addWidget(ebHeight, 1, 3);

    NameControls({{coLine, "coLine"},
                  {btLColor, "btLColor"},
                  {cbAlt, "cbAlt"},
                  {ebLeft, "ebLeft"},
                  {ebTop, "ebTop"},
                  {ebWidth, "ebWidth"},
                  {ebHeight, "ebHeight"},
                  {lblWidth, "lblWidth"},
                  {lblHeight, "lblHeight"}});

    const OkCancelRow buttons = MakeOkCancelRow(this, "O&K");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(style);
    layout->addWidget(place);
    layout->addWidget(buttons.Box);
    // Tab starts in the position fields, where showEvent puts the focus, then moves on to the
    // appearance controls.
    SetTabOrder(
        {ebLeft, ebTop, ebWidth, ebHeight, coLine, btLColor, cbAlt, buttons.Ok, buttons.Cancel});

    WatchEdits(this, {ebLeft, ebTop, ebWidth, ebHeight},
               [this](QLineEdit* edit) { EditChanged(edit); });
    // activated fires only when the user picks an entry. The index is the style number, since
    // InitStuff fills the list in style order from 0.
    connect(coLine, &QComboBox::activated, this, [this](int index) {
        if (!recording) return;
        scratch->SetBorderStyle(index);
        changed.Set(cfBorderStyle);
        MarkChanged(coLine);
        DrawPreview();
    });
    // A cancelled colour dialog returns nothing and leaves both the object and the change flags as
    // they were.
    connect(btLColor, &QPushButton::clicked, this, [this] {
        const auto color = CurrentStandardDialogs().ChooseColor(scratch->GetBorderColor());
        if (!color) return;
        scratch->SetBorderColor(*color);
        changed.Set(cfBorderColor);
        DrawPreview();
    });
    connect(cbAlt, &QCheckBox::clicked, this, [this](bool checked) {
        if (!recording) return;
        // The 0-or-2 part of SubKind is kept and only the unit changes with the box. For example,
        // SubKind 2 with the box checked becomes 3, and 1 unchecked becomes 0.
        const int vertical = scratch->SubKind >= 2 ? 2 : 0;
        scratch->SetSubKind(vertical + (checked ? 1 : 0));
        changed.Set(cfSubKind);
    });
    connect(buttons.Ok, &QPushButton::clicked, this, &TLineProp::btOkayClick);
}

void TLineProp::InitStuff(TAlbumObject* object) {
    // Recording is off while the controls are filled, so their signals set no flags. Marks left
    // from an earlier use are cleared.
    recording = false;
    scratch = object;
    for (QWidget* w : std::initializer_list<QWidget*>{ebLeft, ebTop, ebWidth, ebHeight, coLine})
        MarkUnchanged(w);
    // For a grouped line (GroupId 0 or above), the frame's corner is first set from the group's
    // position.
    if (scratch->GroupId >= 0) {
        scratch->SetFrameLeft(OGroupLeft(scratch->GroupId));
        scratch->SetFrameTop(OGroupTop(scratch->GroupId));
    }
    // Positions are shown relative to the positioning origin: with origin 100 and OuterLeft 150,
    // the field reads 50. EditChanged adds the origin back.
    const double cx = TPositioning::OriginX(), cy = TPositioning::OriginY();
    ebLeft->setText(NumberText(scratch->OuterLeft - cx));
    ebTop->setText(NumberText(scratch->OuterTop - cy));
    ebWidth->setText(NumberText(scratch->OuterWidth));
    ebHeight->setText(NumberText(scratch->OuterHeight));
    coLine->clear();
    // At least one entry is listed even when the settings count no styles, and never more than
    // MaxStyles. With LineStyleCount 0, only the first style appears.
    for (int i = 0; i < std::max(1, Settings.LineStyleCount) && i < MaxStyles; ++i)
        coLine->addItem(QString::fromStdString(Settings.LineStyles[static_cast<size_t>(i)].Name));
    coLine->setCurrentIndex(scratch->GetBorderStyle());
    // SubKind 1 and 3 are the values the edge box's handler produces when checked.
    cbAlt->setChecked(scratch->SubKind == 1 || scratch->SubKind == 3);
    DrawPreview();
}

void TLineProp::SetWidthEnabled(bool enabled) {
    ebWidth->setEnabled(enabled);
    lblWidth->setEnabled(enabled);
}

void TLineProp::SetHeightEnabled(bool enabled) {
    ebHeight->setEnabled(enabled);
    lblHeight->setEnabled(enabled);
}

void TLineProp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ebLeft->setFocus();
    ebLeft->selectAll();
    // Recording begins only once the dialog is visible, after InitStuff has filled the fields.
    recording = true;
}

void TLineProp::DrawPreview() {
    // The preview draws the current style's edge in the scratch object's colour on white.
    const str_border_style& style = StyleAt(Settings.LineStyles, scratch->GetBorderStyle());
    IM_Line->setPixmap(
        QPixmap::fromImage(EdgePreview(style.Edge, scratch->GetBorderColor(), clWhite)));
}

void TLineProp::EditChanged(QLineEdit* edit) {
    // Edits are ignored while InitStuff runs and before any object is set.
    if (!recording || !scratch) return;
    const double cx = TPositioning::OriginX(), cy = TPositioning::OriginY();
    // Each entry pairs a field with its change flag and with the setter for its value. Positions
    // get the origin added back, and widths and heights are raised to at least MinShapeSize.
    RecordNumberEdit(
        edit, *scratch, changed,
        {{ebLeft, cfOuterLeft, [cx](TAlbumObject& s, double v) { s.SetOuterLeft(v + cx); }},
         {ebTop, cfOuterTop, [cy](TAlbumObject& s, double v) { s.SetOuterTop(v + cy); }},
         {ebWidth, cfOuterWidth,
          [](TAlbumObject& s, double v) { s.SetOuterWidth(std::max(MinShapeSize, v)); }},
         {ebHeight, cfOuterHeight,
          [](TAlbumObject& s, double v) { s.SetOuterHeight(std::max(MinShapeSize, v)); }}});
}

void TLineProp::btOkayClick() {
    // The dialog stays open while any of the four numbers fails to parse. TryLineProperties then
    // tests the scratch object with the changed fields. Any result other than Fits is reported and
    // keeps the dialog open for correction.
    if (!NumbersValid({ebLeft, ebTop, ebWidth, ebHeight})) return;
    const TrialResult trial = TryLineProperties(*scratch, changed);
    if (trial != TrialResult::Fits) {
        InfoMessage(TrialMessage(trial));
        return;
    }
    accept();
}
