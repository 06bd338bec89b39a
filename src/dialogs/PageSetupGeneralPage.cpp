/*
 * Shows and edits a page descriptor held by reference: each control's signal writes its part of
 * desc as soon as the user acts, while Load fills the controls from desc and the settings with the
 * loading flag set. The paper list comes from the platform's available sizes, with Custom appended
 * after them, and PaperIndex keeps the list's selection in step with the width and height.
 * FillInSpecs reads the current printer into the labels and, only after Setup Printer, copies its
 * paper and orientation into desc. The backdrop colour goes straight into Settings.BackDrop, while
 * the hairline choice is only read back through Hairline().
 */
#include "dialogs/PageSetupGeneralPage.h"

#include "config/Settings.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontColorControls.h"
#include "dialogs/NumberField.h"
#include "editing/PageSetupEdit.h"
#include "platform/PrintService.h"
#include "platform/Printer.h"
#include "platform_ui/PrinterPaperSizes.h"
#include "render/PageBorderSample.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int SampleSize = 96;

// The paper list's entry of this size, or the last one ("Custom").
int PaperIndex(const std::vector<platform::PaperSize>& papers, double width, double height) {
    for (size_t i = 0; i < papers.size(); ++i)
        if (std::fabs(papers[i].Width - width) < 0.005 &&
            std::fabs(papers[i].Height - height) < 0.005)
            return static_cast<int>(i);
    return static_cast<int>(papers.size());
}

} // namespace

TPageSetupGeneralPage::TPageSetupGeneralPage(str_pagedesc& edited, QWidget* parent)
    : QWidget(parent), desc(edited), papers(platform::AvailablePaperSizes()) {
    auto* paper = new QGroupBox("Paper", this);
    coPaper = new QComboBox(paper);
    for (const platform::PaperSize& size : papers)
        coPaper->addItem(QString("%1 (%2 x %3 mm)")
                             .arg(QString::fromStdString(size.Name), NumberText(size.Width),
                                  NumberText(size.Height)));
    coPaper->addItem("Custom");
    // At most six characters, no minus sign, 70 pixels wide.
    ebPaperWidth = NewNumberField(paper, "Paper Width", 6, false, 70);
    ebPaperHeight = NewNumberField(paper, "Paper Height", 6, false, 70);
    lblPaperSize = new QLabel(paper);
    lblMSize = new QLabel(paper);
    lblQuality = new QLabel(paper);
    btSetup = new QPushButton("Set&up Printer", paper);
    auto* paperGrid = new QGridLayout(paper);
    paperGrid->addWidget(BuddyLabel("Paper Si&ze:", coPaper, paper), 0, 0);
    paperGrid->addWidget(coPaper, 0, 1, 1, 3);
    paperGrid->addWidget(BuddyLabel("W&idth (mm):", ebPaperWidth, paper), 1, 0);
    paperGrid->addWidget(ebPaperWidth, 1, 1);
    paperGrid->addWidget(BuddyLabel("Hei&ght (mm):", ebPaperHeight, paper), 1, 2);
    paperGrid->addWidget(ebPaperHeight, 1, 3);
    paperGrid->addWidget(new QLabel("Printer paper:", paper), 2, 0);
    paperGrid->addWidget(lblPaperSize, 2, 1);
    paperGrid->addWidget(lblMSize, 2, 2, 1, 2);
    paperGrid->addWidget(new QLabel("Printer resolution:", paper), 3, 0);
    paperGrid->addWidget(lblQuality, 3, 1);
    paperGrid->addWidget(btSetup, 3, 2, 1, 2);

    auto* orientation = new QGroupBox("Orientation", this);
    rbPortrait = new QRadioButton("&Portrait", orientation);
    rbLandscape = new QRadioButton("&Landscape", orientation);
    rbLandscape->setProperty("Tag", 1);
    auto* orientationRow = new QHBoxLayout(orientation);
    orientationRow->addWidget(rbPortrait);
    orientationRow->addWidget(rbLandscape);
    orientationRow->addStretch();

    coHair = new QComboBox(this);
    coHair->addItems({"1/300 Inch", "2/300 Inch", "3/300 Inch", "4/300 Inch"});
    shpBack = NewColourSwatch(this);
    btBack = new QPushButton("De&fine...", this);
    auto* backRow = new QHBoxLayout;
    backRow->addWidget(shpBack);
    backRow->addWidget(btBack);
    backRow->addStretch();
    auto* settings = new QFormLayout;
    settings->addRow(BuddyLabel("Object &Hairline Width:", coHair, this), coHair);
    settings->addRow(new QLabel("Page Backdrop Color:", this), backRow);

    auto* border = new QGroupBox("Page Border", this);
    coBorder = new QComboBox(border);
    coBorder->setMinimumWidth(180);
    BIM = new QLabel(border);
    BIM->setFixedSize(SampleSize, SampleSize);
    BIM->setFrameStyle(QFrame::NoFrame);
    Buddy = new QSpinBox(border);
    Buddy->setRange(1, 4);
    Buddy->setWrapping(false);
    // The weight changes only through the arrows, because its text cannot be typed.
    Buddy->findChild<QLineEdit*>()->setReadOnly(true);
    Buddy->findChild<QLineEdit*>()->setObjectName("ebWeight");
    Buddy->setFixedWidth(60);
    shpBorder = NewColourSwatch(border);
    btDefine = new QPushButton("&Define...", border);
    auto* borderGrid = new QGridLayout(border);
    borderGrid->addWidget(BuddyLabel("&Border Style:", coBorder, border), 0, 0);
    borderGrid->addWidget(coBorder, 0, 1, 1, 2);
    borderGrid->addWidget(BuddyLabel("&Weight:", Buddy, border), 1, 0);
    borderGrid->addWidget(Buddy, 1, 1);
    borderGrid->addWidget(new QLabel("Border Color:", border), 2, 0);
    borderGrid->addWidget(shpBorder, 2, 1);
    borderGrid->addWidget(btDefine, 2, 2);
    borderGrid->addWidget(BIM, 0, 3, 3, 1);
    borderGrid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paper);
    layout->addWidget(orientation);
    layout->addLayout(settings);
    layout->addWidget(border);
    layout->addStretch();
    SetTabOrder({coPaper, ebPaperWidth, ebPaperHeight, btSetup, rbPortrait, rbLandscape, coHair,
                 btBack, coBorder, Buddy, btDefine});
    NameControls({{lblPaperSize, "lblPaperSize"},
                  {lblMSize, "lblMSize"},
                  {lblQuality, "lblQuality"},
                  {coPaper, "coPaper"},
                  {ebPaperWidth, "ebPaperWidth"},
                  {ebPaperHeight, "ebPaperHeight"},
                  {btSetup, "btSetup"},
                  {rbPortrait, "rbPortrait"},
                  {rbLandscape, "rbLandscape"},
                  {coHair, "coHair"},
                  {shpBack, "shpBack"},
                  {btBack, "btBack"},
                  {coBorder, "coBorder"},
                  {BIM, "BIM"},
                  {Buddy, "Buddy"},
                  {shpBorder, "shpBorder"},
                  {btDefine, "btDefine"}});
    ConnectControls();
}

void TPageSetupGeneralPage::ConnectControls() {
    connect(coPaper, &QComboBox::activated, this, [this](int index) {
        // Choosing Custom, whose index equals papers.size(), leaves the size as it is.
        if (index < 0 || index >= static_cast<int>(papers.size())) return;
        desc.Width = papers[static_cast<size_t>(index)].Width;
        desc.Height = papers[static_cast<size_t>(index)].Height;
        ShowPaper();
    });
    for (QLineEdit* edit : {ebPaperWidth, ebPaperHeight})
        connect(edit, &QLineEdit::textEdited, this, &TPageSetupGeneralPage::PaperEdited);
    connect(btSetup, &QPushButton::clicked, this, [this] {
        if (platform::PrintService* service = platform::CurrentPrintService()) {
            // Without a print service the button does nothing; after the setup dialog closes, the
            // printer's paper becomes the page's.
            service->ShowPrinterSetup();
            FillInSpecs(true);
        }
    });
    connect(rbPortrait, &QRadioButton::clicked, this, [this] { desc.Orientation = "P"; });
    connect(rbLandscape, &QRadioButton::clicked, this, [this] { desc.Orientation = "L"; });
    connect(btBack, &QPushButton::clicked, this, [this] {
        // The colour goes into the settings rather than desc, so it takes effect before the
        // dialog's OK.
        if (!ChooseStoredColour(Settings.BackDrop)) return;
        ShowColour(shpBack, Settings.BackDrop);
        emit backDropChanged();
    });
    connect(coBorder, &QComboBox::activated, this, [this](int index) {
        // The style number is the position in the list.
        desc.Border.Style = index;
        DrawBorder();
    });
    connect(Buddy, &QSpinBox::valueChanged, this, [this](int weight) {
        // During Load, Load writes the weight itself and draws the sample afterwards.
        if (loading) return;
        desc.Weight = weight;
        DrawBorder();
    });
    connect(btDefine, &QPushButton::clicked, this, [this] {
        if (ChooseStoredColour(desc.Border.Color)) ShowColour(shpBorder, desc.Border.Color);
    });
}

// The page keeps its own paper: the printer's comes in only through Setup
// Printer, so opening and closing the dialog never changes it.
void TPageSetupGeneralPage::Load() {
    loading = true;
    coBorder->clear();
    // The list gets at least one entry, even when PageBorderCount is zero or less, and never more
    // than MaxStyles.
    for (int i = 0; i < std::max(1, Settings.PageBorderCount) && i < MaxStyles; ++i)
        coBorder->addItem(
            QString::fromStdString(Settings.PageBorderStyles[static_cast<size_t>(i)].Name));
    FillInSpecs(false);
    ShowPaper();
    (desc.Portrait() ? rbPortrait : rbLandscape)->setChecked(true);
    coBorder->setCurrentIndex(desc.Border.Style);
    // The hairline setting is pulled into the four choices.
    coHair->setCurrentIndex(std::clamp(Settings.Hairline, 0, 3));
    Buddy->setValue(std::clamp(desc.Weight, 1, 4));
    // The clamped weight is written back so that desc agrees with the spin box: a weight of 0
    // becomes 1, and 7 becomes 4.
    desc.Weight = Buddy->value();
    DrawBorder();
    ShowColour(shpBorder, desc.Border.Color);
    ShowColour(shpBack, Settings.BackDrop);
    loading = false;
}

int TPageSetupGeneralPage::Hairline() const {
    return coHair->currentIndex();
}

void TPageSetupGeneralPage::FocusFirst() {
    coBorder->setFocus();
}

bool TPageSetupGeneralPage::CheckNumbers() const {
    // Width is checked before height, so the width is the one named when both are bad.
    return NumbersValid({ebPaperWidth, ebPaperHeight});
}

void TPageSetupGeneralPage::FillInSpecs(bool takePaper) {
    platform::PrintService* service = platform::CurrentPrintService();
    // Setup Printer is usable only when a print service exists.
    btSetup->setEnabled(service != nullptr);
    if (!service) {
        lblPaperSize->setText("No printer");
        lblMSize->clear();
        lblQuality->clear();
        return;
    }
    const platform::Printer& printer = service->SystemPrinter();
    const PrinterPaper paper =
        DescribePrinterPaper(printer.ResolutionX(), printer.ResolutionY(), printer.PhysicalWidth(),
                             printer.PhysicalHeight());
    lblQuality->setText(QString::fromStdString(paper.Quality));
    lblPaperSize->setText(QString::fromStdString(paper.Inches));
    lblMSize->setText(QString::fromStdString(paper.Millimetres));
    // A printer that reports no usable size leaves the page's paper as it was.
    if (!takePaper || paper.Width <= 0 || paper.Height <= 0) return;
    desc.Width = paper.Width;
    desc.Height = paper.Height;
    desc.Orientation = paper.Landscape ? "L" : "P";
    (paper.Landscape ? rbLandscape : rbPortrait)->setChecked(true);
    ShowPaper();
}

void TPageSetupGeneralPage::ShowPaper() {
    coPaper->setCurrentIndex(PaperIndex(papers, desc.Width, desc.Height));
    ebPaperWidth->setText(NumberText(desc.Width));
    ebPaperHeight->setText(NumberText(desc.Height));
}

void TPageSetupGeneralPage::PaperEdited() {
    // While a field's text does not parse, that dimension keeps its previous value; the list then
    // shows the matching entry or Custom.
    desc.Width = FieldNumber(ebPaperWidth).value_or(desc.Width);
    desc.Height = FieldNumber(ebPaperHeight).value_or(desc.Height);
    coPaper->setCurrentIndex(PaperIndex(papers, desc.Width, desc.Height));
}

void TPageSetupGeneralPage::DrawBorder() {
    QImage image(SampleSize, SampleSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The style comes from the list's current entry, and the sample uses desc.Weight.
    const str_border_style& style = StyleAt(Settings.PageBorderStyles, coBorder->currentIndex());
    for (const platform::Rect& r : PageBorderSample(style, desc.Weight, SampleSize)) {
        // Each rectangle from PageBorderSample is clipped to the image, and any rectangle that
        // falls wholly outside it is skipped.
        const QRect area = QRect(r.Left, r.Top, r.Width(), r.Height()).intersected(image.rect());
        // The temporary painter ends with its statement, before the image becomes the pixmap.
        if (!area.isEmpty()) QPainter(&image).fillRect(area, Qt::black);
    }
    BIM->setPixmap(QPixmap::fromImage(image));
}
