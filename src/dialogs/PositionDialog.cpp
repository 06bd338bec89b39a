/*
 * Dialog that moves selected objects, a front end to a TPositioning model held by reference.
 * InitStuff must run before each showing: it clears the apply boxes, disables the value fields,
 * loads the model from the source object and fills the display. Control changes reach the model as
 * flags through StoreChoices or as text through its Edit functions. UpdatePosit then reads
 * model.Display() back into the fields and result labels. Shown keeps field edits away from the
 * model until the dialog is on screen, and OK checks all four fields and runs model.Trial before
 * accepting.
 */
#include "dialogs/PositionDialog.h"

#include "config/Settings.h"
#include "core/Text.h"
#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/NumberField.h"
#include "editing/Positioning.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace {

// Tags that tell ebHChange and UpdatePosit which value field changed.
enum EditTag { tagH = 1000, tagV = 1001, tagOX = 1002, tagOY = 1003 };

QLineEdit* ValueEdit(QWidget* parent, const QString& name, bool allowNegative) {
    return NewNumberField(parent, name, 6, allowNegative, 80);
}

} // namespace

TPosi::TPosi(TPositioning& positioning, QWidget* parent) : QDialog(parent), model(positioning) {
    setWindowTitle("Object Positioning");

    auto* basis = new QGroupBox("Change Position Based On:", this);
    rbInside = new QRadioButton("&Inside Object Frame", basis);
    rbAll = new QRadioButton("&Entire Object Size", basis);
    cbAlign = new QCheckBox("&Align Coordinates", basis);
    auto* basisBox = new QVBoxLayout(basis);
    for (QWidget* w : std::initializer_list<QWidget*>{rbInside, rbAll, cbAlign})
        basisBox->addWidget(w);
    rbInside->setWhatsThis("Positions refer to the frame: the area inside the object's border.");
    rbAll->setWhatsThis(
        "Positions refer to the entire object, its border and outside texts included.");
    cbAlign->setWhatsThis(
        "Counts every position from the top-left corner of the page's content area instead "
        "of the paper edge. The rulers follow.");

    auto* horizontal = new QGroupBox("Horizontal Positioning", this);
    rbLeft = new QRadioButton("&Left Edge", horizontal);
    rbRight = new QRadioButton("&Right Edge", horizontal);
    // Absolute positions take no negative numbers; only the nudging offsets below do.
    ebH = ValueEdit(horizontal, "Horizontal Position", false);
    cbH = new QCheckBox("&Horizontal Position", horizontal);
    auto* hBox = new QGridLayout(horizontal);
    hBox->addWidget(rbLeft, 0, 0);
    hBox->addWidget(rbRight, 1, 0);
    hBox->addWidget(cbH, 2, 0);
    hBox->addWidget(ebH, 2, 1);
    rbLeft->setWhatsThis("The position given is that of the left edge.");
    rbRight->setWhatsThis("The position given is that of the right edge.");
    ebH->setWhatsThis("Where the chosen edge goes, in millimetres.");
    cbH->setWhatsThis("Moves the selected objects to the horizontal position.");

    auto* vertical = new QGroupBox("Vertical Positioning", this);
    rbTop = new QRadioButton("&Top Edge", vertical);
    rbBottom = new QRadioButton("&Bottom Edge", vertical);
    ebV = ValueEdit(vertical, "Vertical Position", false);
    cbV = new QCheckBox("&Vertical Position", vertical);
    auto* vBox = new QGridLayout(vertical);
    vBox->addWidget(rbTop, 0, 0);
    vBox->addWidget(rbBottom, 1, 0);
    vBox->addWidget(cbV, 2, 0);
    vBox->addWidget(ebV, 2, 1);
    rbTop->setWhatsThis("The position given is that of the top edge.");
    rbBottom->setWhatsThis("The position given is that of the bottom edge.");
    ebV->setWhatsThis("Where the chosen edge goes, in millimetres.");
    cbV->setWhatsThis("Moves the selected objects to the vertical position.");

    auto* nudging = new QGroupBox("Precise Nudging", this);
    ebOX = ValueEdit(nudging, "Horizontal Offset", true);
    ebOY = ValueEdit(nudging, "Vertical Offset", true);
    cbOX = new QCheckBox("H&orizontal Offset", nudging);
    cbOY = new QCheckBox("Vertical O&ffset", nudging);
    auto* nBox = new QGridLayout(nudging);
    nBox->addWidget(cbOX, 0, 0);
    nBox->addWidget(ebOX, 0, 1);
    nBox->addWidget(cbOY, 1, 0);
    nBox->addWidget(ebOY, 1, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{ebOX, cbOX, ebOY, cbOY})
        w->setWhatsThis(
            "Moves every selected object by this many millimetres (negative: left or up).");

    auto* result = new QGroupBox("Result", this);
    auto* rBox = new QGridLayout(result);
    const char* captions[4] = {"Left:", "Top:", "Width:", "Height:"};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(captions[i], result);
        auto* value = new QLabel(result);
        value->setAutoFillBackground(true);
        value->setBackgroundRole(QPalette::Base);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setMinimumWidth(70);
        // Shown on F1 and, through the event filter, on a click, as the labels take no focus.
        value->setWhatsThis("Where the reference object's left and top edges will be, offsets "
                            "included, and its size.");
        value->installEventFilter(this);
        caption->installEventFilter(this);
        caption->setWhatsThis(value->whatsThis());
        // Two captions and values per row: i = 3 (Height) gives row 1, caption in column 2 and
        // value in column 3.
        rBox->addWidget(caption, i / 2, (i % 2) * 2);
        rBox->addWidget(value, i / 2, (i % 2) * 2 + 1);
        value->setObjectName(QString("lblValue%1").arg(i + 1));
        lblValues[static_cast<size_t>(i)] = value;
    }

    btReset = new QPushButton("Reset", this);
    const OkCancelRow okCancel = MakeOkCancelRow(this, "O&K");
    // Enter means OK wherever the focus is, Reset included.
    btReset->setAutoDefault(false);
    btReset->setWhatsThis("Back to the position at opening.");

    auto* grid = new QGridLayout;
    grid->addWidget(basis, 0, 0);
    grid->addWidget(nudging, 0, 1);
    grid->addWidget(horizontal, 1, 0);
    grid->addWidget(vertical, 1, 1);
    grid->addWidget(result, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btReset);
    buttons->addStretch();
    buttons->addWidget(okCancel.Box);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    SetTabOrder({rbInside, rbAll, cbAlign, rbLeft, rbRight, cbH, ebH, rbTop, rbBottom, cbV, ebV,
                 cbOX, ebOX, cbOY, ebOY, btReset, okCancel.Ok, okCancel.Cancel});
    NameControls({{rbInside, "rbInside"},
                  {rbAll, "rbAll"},
                  {cbAlign, "cbAlign"},
                  {rbLeft, "rbLeft"},
                  {rbRight, "rbRight"},
                  {ebH, "ebH"},
                  {cbH, "cbH"},
                  {rbTop, "rbTop"},
                  {rbBottom, "rbBottom"},
                  {ebV, "ebV"},
                  {cbV, "cbV"},
                  {ebOX, "ebOX"},
                  {cbOX, "cbOX"},
                  {ebOY, "ebOY"},
                  {cbOY, "cbOY"},
                  {btReset, "btReset"}});

    // Three separate pairs of radio buttons.
    for (auto pair :
         {std::pair{rbInside, rbAll}, std::pair{rbLeft, rbRight}, std::pair{rbTop, rbBottom}}) {
        // Each pair gets its own group, so a choice in one pair never clears another.
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }
    (model.Inside ? rbInside : rbAll)->setChecked(true);
    (model.LeftEdge ? rbLeft : rbRight)->setChecked(true);
    (model.TopEdge ? rbTop : rbBottom)->setChecked(true);
    // Only the offsets are filled here; the positions come from UpdatePosit.
    ebOX->setText(NumberText(model.OffsetX));
    ebOY->setText(NumberText(model.OffsetY));

    ebH->setProperty("Tag", tagH);
    ebV->setProperty("Tag", tagV);
    ebOX->setProperty("Tag", tagOX);
    ebOY->setProperty("Tag", tagOY);
    for (QLineEdit* edit : {ebH, ebV, ebOX, ebOY})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { ebHChange(edit); });
    for (QRadioButton* rb : {rbInside, rbAll, rbLeft, rbRight, rbTop, rbBottom})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            StoreChoices();
            // Source 0 matches no tag, and refreshAll rewrites both position fields for the new
            // reference edge.
            UpdatePosit(0, true);
        });
    connect(cbH, &QCheckBox::clicked, this, [this] { CheckClick(cbH, ebH, false); });
    connect(cbV, &QCheckBox::clicked, this, [this] { CheckClick(cbV, ebV, false); });
    connect(cbOX, &QCheckBox::clicked, this, [this] { CheckClick(cbOX, ebOX, true); });
    connect(cbOY, &QCheckBox::clicked, this, [this] { CheckClick(cbOY, ebOY, true); });
    connect(cbAlign, &QCheckBox::clicked, this, [this](bool checked) {
        // Written to the global setting at once, not on OK. Cancel leaves the change in place, and
        // OnOriginChanged (when set) is told right away.
        Settings.BaseZeroAlign = checked;
        UpdatePosit(0, true);
        if (OnOriginChanged) OnOriginChanged();
    });
    connect(btReset, &QPushButton::clicked, this, [this] {
        // Reset restores the model's opening position; the apply boxes and field enabling are left
        // as they are.
        model.Reset();
        UpdatePosit(0, true);
    });
    connect(okCancel.Ok, &QPushButton::clicked, this, &TPosi::btOkayClick);
}

// Copies every radio and check state into the model; called before each redisplay or trial so the
// model never works from stale flags.
void TPosi::StoreChoices() {
    model.Inside = rbInside->isChecked();
    model.LeftEdge = rbLeft->isChecked();
    model.TopEdge = rbTop->isChecked();
    model.ApplyH = cbH->isChecked();
    model.ApplyV = cbV->isChecked();
    model.ApplyOX = cbOX->isChecked();
    model.ApplyOY = cbOY->isChecked();
}

void TPosi::InitStuff(const TAlbumObject& source) {
    // Set back to false so filling the fields before the next showing is not taken as typing.
    Shown = false;
    cbAlign->setChecked(Settings.BaseZeroAlign);
    for (QCheckBox* cb : {cbH, cbV, cbOX, cbOY})
        cb->setChecked(false);
    for (QLineEdit* edit : {ebH, ebV, ebOX, ebOY})
        edit->setEnabled(false);
    model.InitStuff(source);
    StoreChoices();
    UpdatePosit(0, true);
}

void TPosi::UpdatePosit(int source, bool refreshAll) {
    const PositionDisplay d = model.Display();
    // The field being typed in is not rewritten, so its text and caret stay as typed. Example: an
    // edit in ebH passes tagH and only ebV is refreshed.
    if (refreshAll || source != tagH) ebH->setText(NumberText(d.H));
    if (refreshAll || source != tagV) ebV->setText(NumberText(d.V));
    const double values[4] = {d.Left, d.Top, d.Width, d.Height};
    for (int i = 0; i < 4; ++i)
        lblValues[static_cast<size_t>(i)]->setText(NumberText(values[i]));
}

void TPosi::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each opening starts at the first choice, not wherever the focus was
    // left the last time (a field that is now disabled).
    (rbInside->isChecked() ? rbInside : rbAll)->setFocus();
    // Set after the focus is placed; from here on field edits go to the model.
    Shown = true;
}

void TPosi::ebHChange(QLineEdit* edit) {
    // Before the first showing, edits are ignored.
    if (!Shown) return;
    const int tag = edit->property("Tag").toInt();
    const std::string text = edit->text().toStdString();
    switch (tag) {
    case tagH:
        model.EditH(text);
        break;
    case tagV:
        model.EditV(text);
        break;
    case tagOX:
        model.EditOX(text);
        break;
    default:
        // Any tag other than the three above, in practice tagOY.
        model.EditOY(text);
        break;
    }
    UpdatePosit(tag, false);
}

void TPosi::CheckClick(QCheckBox* box, QLineEdit* edit, bool refresh) {
    // The field is usable only while its box is ticked.
    edit->setEnabled(box->isChecked());
    StoreChoices();
    // Only the offset boxes redisplay; the position boxes just store the flag.
    if (refresh) UpdatePosit(0, true);
    // Focus and selection go to the field only in a visible dialog, ready to type over the value.
    if (box->isChecked() && Shown) {
        edit->setFocus();
        edit->selectAll();
    }
}

// F1 explains the control with the focus, as a click on a result label
// explains the results.
void TPosi::keyPressEvent(QKeyEvent* event) {
    if (ExplainFocusedControl(this, event)) return;
    QDialog::keyPressEvent(event);
}

bool TPosi::eventFilter(QObject* watched, QEvent* event) {
    // Installed only on the result captions and values, so a release on either shows its help just
    // below the label.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            QWhatsThis::showText(label->mapToGlobal(label->rect().bottomLeft()), label->whatsThis(),
                                 label);
            // The click is consumed and goes no further.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPosi::btOkayClick() {
    for (QLineEdit* edit : {ebH, ebV, ebOX, ebOY}) {
        // Disabled fields are checked too; an empty one is enabled so it can take the focus and
        // the new value.
        if (!Trim(edit->text().toStdString()).empty()) continue;
        InfoMessage(EmptyValueMessage);
        edit->setEnabled(true);
        edit->setFocus();
        return;
    }
    // NumbersValid reports the bad field itself; the dialog stays open.
    if (!NumbersValid({ebH, ebV, ebOX, ebOY})) return;
    StoreChoices();
    // A trial the model refuses keeps the dialog open after the message, with the choices already
    // stored.
    if (!model.Trial()) {
        InfoMessage(PositionOffPageMessage);
        return;
    }
    accept();
}
