/*
 * Edits per-shape-class defaults in Settings: default sizes, common sizes stored as
 * [entry][class], border style and colours. It also edits the single set of line-object settings.
 * shapeClass selects which class every control reads and writes. A radio button's toggle runs
 * SelectShapeClass, which refills the common-size list and the fields for that class. Each edit
 * then writes straight into Settings at that class. ShowMatchingSize keeps the list's selection in
 * step with the typed size, and the style samples are redrawn after each style or colour change.
 * Load must run first to fill the style lists.
 */
#include "dialogs/PrefsSizesPage.h"

#include "config/Settings.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontColorControls.h"
#include "dialogs/NumberField.h"
#include "editing/PreferencesEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The 75 x 25 sample of a border or line style.
QLabel* Sample(QWidget* parent) {
    auto* sample = new QLabel(parent);
    sample->setFixedSize(75, 25);
    return sample;
}

} // namespace

TPrefsSizesPage::TPrefsSizesPage(QWidget* parent) : QWidget(parent) {
    auto* shapes = new QGroupBox("Shape", this);
    auto* shapeRow = new QHBoxLayout(shapes);
    // Caption order is class order: the index stored as each button's Tag is the class that
    // SelectShapeClass is given.
    const char* captions[ShapeClassCount] = {"&Rectangle", "&Diamond", "&Triangle", "&Circle"};
    for (int i = 0; i < ShapeClassCount; ++i) {
        rbShape[static_cast<size_t>(i)] = new QRadioButton(captions[i], shapes);
        rbShape[static_cast<size_t>(i)]->setProperty("Tag", i);
        shapeRow->addWidget(rbShape[static_cast<size_t>(i)]);
    }
    coSizes = new QComboBox(this);
    coSizes->setMinimumWidth(220);
    ebWidth = NewNumberField(this, "Width", 6, PrefAllowsNegative(PrefNumber::Width), 70);
    ebHeight = NewNumberField(this, "Height", 6, PrefAllowsNegative(PrefNumber::Height), 70);
    // The doubled ampersand shows a literal "&" instead of marking a shortcut.
    cbNodef = new QCheckBox("&No default size (Drag && size when placing shape)", this);
    coBorder = new QComboBox(this);
    IM_Border = Sample(this);
    btCBorder = new QPushButton("B&order Color", this);
    btFColor = new QPushButton("&Fill Color", this);
    coLine = new QComboBox(this);
    IM_Line = Sample(this);
    btLColor = new QPushButton("L&ine Color", this);
    cbAlt = new QCheckBox("Draw from opposite &edge", this);

    auto* size = new QGroupBox("Default Size (mm)", this);
    auto* sizeGrid = new QGridLayout(size);
    sizeGrid->addWidget(BuddyLabel("Common &Sizes", coSizes, size), 0, 0);
    sizeGrid->addWidget(coSizes, 0, 1, 1, 3);
    sizeGrid->addWidget(BuddyLabel("&Width:", ebWidth, size), 1, 0);
    sizeGrid->addWidget(ebWidth, 1, 1);
    sizeGrid->addWidget(BuddyLabel("&Height:", ebHeight, size), 1, 2);
    sizeGrid->addWidget(ebHeight, 1, 3);
    sizeGrid->addWidget(cbNodef, 2, 0, 1, 4);
    sizeGrid->setColumnStretch(4, 1);

    auto* look = new QGroupBox("Appearance", this);
    auto* lookGrid = new QGridLayout(look);
    lookGrid->addWidget(BuddyLabel("&Border Style", coBorder, look), 0, 0);
    lookGrid->addWidget(coBorder, 0, 1);
    lookGrid->addWidget(IM_Border, 0, 2);
    auto* colours = new QHBoxLayout;
    colours->addWidget(btCBorder);
    colours->addWidget(btFColor);
    colours->addStretch();
    lookGrid->addLayout(colours, 1, 1, 1, 2);
    lookGrid->addWidget(BuddyLabel("&Line Object Style", coLine, look), 2, 0);
    lookGrid->addWidget(coLine, 2, 1);
    lookGrid->addWidget(IM_Line, 2, 2);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(btLColor);
    lineRow->addWidget(cbAlt);
    lineRow->addStretch();
    lookGrid->addLayout(lineRow, 3, 1, 1, 2);
    lookGrid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shapes);
    layout->addWidget(size);
    layout->addWidget(look);
    layout->addStretch();
    SetTabOrder({rbShape[0], rbShape[1], rbShape[2], rbShape[3], coSizes, ebWidth, ebHeight,
                 cbNodef, coBorder, btCBorder, btFColor, coLine, btLColor, cbAlt});
    NameControls({{rbShape[0], "rbRectangle"},
                  {rbShape[1], "rbDiamond"},
                  {rbShape[2], "rbTriangle"},
                  {rbShape[3], "rbCircle"},
                  {coSizes, "coSizes"},
                  {ebWidth, "ebWidth"},
                  {ebHeight, "ebHeight"},
                  {cbNodef, "cbNodef"},
                  {coBorder, "coBorder"},
                  {IM_Border, "IM_Border"},
                  {btCBorder, "btCBorder"},
                  {btFColor, "btFColor"},
                  {coLine, "coLine"},
                  {IM_Line, "IM_Line"},
                  {btLColor, "btLColor"},
                  {cbAlt, "cbAlt"}});
    ConnectControls();
}

void TPrefsSizesPage::ConnectControls() {
    for (QRadioButton* rb : rbShape)
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            if (on) SelectShapeClass(rb->property("Tag").toInt());
        });
    for (QLineEdit* edit : {ebWidth, ebHeight})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { SizeEdited(edit); });
    connect(coSizes, &QComboBox::activated, this, [this](int i) {
        // Entries past the class's SizeCount are ignored. For example, choosing entry 2 while the
        // circle (class 3) is shown copies SizeWidth[2][3] and SizeHeight[2][3].
        if (i < 0 || i >= Settings.SizeCount[static_cast<size_t>(shapeClass)]) return;
        const auto entry = static_cast<size_t>(i), c = static_cast<size_t>(shapeClass);
        ebWidth->setText(NumberText(Settings.SizeWidth[entry][c]));
        ebHeight->setText(NumberText(Settings.SizeHeight[entry][c]));
        // setText emits no textEdited, so the copied size is stored and matched here explicitly.
        // activated fires only on a user choice, so ShowMatchingSize's setCurrentIndex does not
        // loop back.
        SizeEdited(ebWidth);
        SizeEdited(ebHeight);
    });
    connect(cbNodef, &QCheckBox::clicked, this,
            [this](bool on) { Settings.PresizeShape[static_cast<size_t>(shapeClass)] = !on; });
    connect(coBorder, &QComboBox::activated, this, [this](int i) {
        // The border style is stored per class, while the line style at coLine is one value for
        // all objects.
        Settings.DefaultBorderStyle[static_cast<size_t>(shapeClass)] = i;
        DrawBorderSample();
    });
    connect(btCBorder, &QPushButton::clicked, this, [this] {
        // The sample is redrawn only when the chooser reports that a colour was taken.
        if (ChooseStoredColour(Settings.DefaultBorderColor[static_cast<size_t>(shapeClass)]))
            DrawBorderSample();
    });
    connect(btFColor, &QPushButton::clicked, this, [this] {
        if (ChooseStoredColour(Settings.DefaultFillColor[static_cast<size_t>(shapeClass)]))
            DrawBorderSample();
    });
    connect(coLine, &QComboBox::activated, this, [this](int i) {
        Settings.LineStyle = i;
        DrawLineSample();
    });
    connect(btLColor, &QPushButton::clicked, this, [this] {
        if (ChooseStoredColour(Settings.LineColor)) DrawLineSample();
    });
    connect(cbAlt, &QCheckBox::clicked, this, [](bool on) { Settings.LineAlternate = on; });
}

void TPrefsSizesPage::Load() {
    coBorder->clear();
    // At least one entry is listed even when the count is 0, and never more than MaxStyles.
    for (int i = 0; i < std::max(1, Settings.ObjectBorderCount) && i < MaxStyles; ++i)
        coBorder->addItem(
            QString::fromStdString(Settings.ObjectBorderStyles[static_cast<size_t>(i)].Name));
    coLine->clear();
    for (int i = 0; i < std::max(1, Settings.LineStyleCount) && i < MaxStyles; ++i)
        coLine->addItem(QString::fromStdString(Settings.LineStyles[static_cast<size_t>(i)].Name));
    // The line style is set once here because it does not depend on the class; the border style is
    // set per class in SelectShapeClass.
    coLine->setCurrentIndex(Settings.LineStyle);
    DrawLineSample();
    cbAlt->setChecked(Settings.LineAlternate);
    // setChecked raises toggled only if the rectangle was not already checked, so the explicit
    // SelectShapeClass call makes sure the rectangle's values are filled either way.
    rbShape[0]->setChecked(true);
    SelectShapeClass(0);
}

void TPrefsSizesPage::FocusFirst() {
    rbShape[static_cast<size_t>(shapeClass)]->setFocus();
}

bool TPrefsSizesPage::CheckNumbers() const {
    return NumbersValid({ebWidth, ebHeight});
}

void TPrefsSizesPage::SelectShapeClass(int c) {
    // Clamped so that a Tag or argument out of range still indexes a valid class column.
    shapeClass = std::clamp(c, 0, ShapeClassCount - 1);
    const auto k = static_cast<size_t>(shapeClass);
    coSizes->clear();
    // Each item shows the name with its size; a name N with 210 by 297 reads "N (210 x 297)".
    for (int i = 0; i < Settings.SizeCount[k] && i < MaxSizes; ++i) {
        const auto entry = static_cast<size_t>(i);
        coSizes->addItem(QString("%1 (%2 x %3)")
                             .arg(QString::fromStdString(Settings.SizeName[entry][k]),
                                  NumberText(Settings.SizeWidth[entry][k]),
                                  NumberText(Settings.SizeHeight[entry][k])));
    }
    ebWidth->setText(NumberText(Settings.DefaultWidth[k]));
    ebHeight->setText(NumberText(Settings.DefaultHeight[k]));
    // Runs after the fields are filled, so the list selects the entry that equals the class's
    // default size.
    ShowMatchingSize();
    cbNodef->setChecked(!Settings.PresizeShape[k]);
    coBorder->setCurrentIndex(Settings.DefaultBorderStyle[k]);
    DrawBorderSample();
}

void TPrefsSizesPage::SizeEdited(QLineEdit* edit) {
    // The edit's identity decides which value is stored, always for the class currently shown.
    SetPrefNumber(edit == ebWidth ? PrefNumber::Width : PrefNumber::Height, shapeClass,
                  edit->text().toStdString());
    ShowMatchingSize();
}

// The common size the default size is, if it is one; a size typed that is
// none of them stays as typed, with no entry chosen.
void TPrefsSizesPage::ShowMatchingSize() {
    const auto k = static_cast<size_t>(shapeClass);
    int match = -1;
    // The first entry whose width and height both equal the defaults wins. With no match, -1
    // leaves the list with no entry chosen.
    for (int i = 0; i < Settings.SizeCount[k] && i < MaxSizes && match < 0; ++i) {
        const auto entry = static_cast<size_t>(i);
        if (Settings.SizeWidth[entry][k] == Settings.DefaultWidth[k] &&
            Settings.SizeHeight[entry][k] == Settings.DefaultHeight[k])
            match = i;
    }
    coSizes->setCurrentIndex(match);
}

void TPrefsSizesPage::DrawBorderSample() {
    const auto k = static_cast<size_t>(shapeClass);
    const str_border_style& style =
        StyleAt(Settings.ObjectBorderStyles, Settings.DefaultBorderStyle[k]);
    // The border sample uses the class's border and fill colours.
    IM_Border->setPixmap(QPixmap::fromImage(
        EdgePreview(style.Edge, Settings.DefaultBorderColor[k], Settings.DefaultFillColor[k])));
}

void TPrefsSizesPage::DrawLineSample() {
    const str_border_style& style = StyleAt(Settings.LineStyles, Settings.LineStyle);
    // The line sample has no fill colour of its own, so it is drawn on white.
    IM_Line->setPixmap(QPixmap::fromImage(EdgePreview(style.Edge, Settings.LineColor, clWhite)));
}
