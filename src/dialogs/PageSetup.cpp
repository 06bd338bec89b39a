#include "dialogs/PageSetup.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "core/Text.h"
#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontPreviewInput.h"
#include "dialogs/NumberField.h"
#include "document/AlbumState.h"
#include "editing/PageSetupEdit.h"
#include "platform/PrintService.h"
#include "platform/Printer.h"
#include "platform/StandardDialogs.h"
#include "platform_ui/PrinterPaperSizes.h"
#include "render/PageBorderSample.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int SampleSize = 96;
constexpr int DiagramWidth = 85;
constexpr int DiagramHeight = 110;
const QColor Unfocused(192, 192, 192);

QLabel* ColourShape(QWidget* parent) {
    auto* shape = new QLabel(parent);
    shape->setFixedSize(40, 20);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setAutoFillBackground(true);
    return shape;
}

void ShowColour(QLabel* shape, ColorRef color) {
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    shape->setPalette(palette);
}

QLineEdit* NumberEdit(QWidget* parent, const QString& name, int maxLength, bool allowNegative) {
    auto* edit = new QLineEdit(parent);
    MakeNumberField(edit, name, maxLength, allowNegative);
    edit->setFixedWidth(70);
    return edit;
}

// The paper list's entry of this size, or the last one ("Custom").
int PaperIndex(const std::vector<platform::PaperSize>& papers, double width, double height) {
    for (size_t i = 0; i < papers.size(); ++i)
        if (std::fabs(papers[i].Width - width) < 0.005 &&
            std::fabs(papers[i].Height - height) < 0.005)
            return static_cast<int>(i);
    return static_cast<int>(papers.size());
}

} // namespace

TdlgPageSetup::TdlgPageSetup(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Page Setup");
    papers = platform::AvailablePaperSizes();
    PC = new QTabWidget(this);
    PC->addTab(BuildGeneralPage(), "General");
    PC->addTab(BuildMarginsPage(), "Margins");
    PC->addTab(BuildTitlesPage(), "Header/Footer");

    const char* tokenCaptions[4] = {"Pa&ge No.", "Page &Count", "&Date", "Ti&me"};
    const char* tokenHints[4] = {"Adds the page number (~PAGE~) to the title.",
                                 "Adds the number of pages (~PAGES~) to the title.",
                                 "Adds the date of printing (~DATE~) to the title.",
                                 "Adds the time of printing (~TIME~) to the title."};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setText(tokenCaptions[i]);
        button->setToolTip(tokenHints[i]);
        button->setProperty("Tag", FirstTokenTag + i);
        // Like the title edits' own keys, a token goes where the caret was.
        button->setFocusPolicy(Qt::NoFocus);
        SpeedButtons[static_cast<size_t>(i)] = button;
        buttons->addWidget(button);
    }
    buttons->addStretch();
    const OkCancelRow okCancel = MakeOkCancelRow(this);
    btOkay = okCancel.Ok;
    buttons->addWidget(okCancel.Box);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PC);
    layout->addLayout(buttons);
    ConnectControls();
    TurnPagesWithKeys(PC);
    NameControls({{PC, "PC"},
                  {lblPaperSize, "lblPaperSize"},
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
                  {btDefine, "btDefine"},
                  {ebTop, "ebTop"},
                  {ebLeft, "ebLeft"},
                  {ebRight, "ebRight"},
                  {ebBottom, "ebBottom"},
                  {ebHeader, "ebHeader"},
                  {ebFooter, "ebFooter"},
                  {ebBorder, "ebBorder"},
                  {PI, "PI"},
                  {ebPrimary, "ebPrimary"},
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
    for (size_t i = 0; i < rbT.size(); ++i)
        rbT[i]->setObjectName(QString("rbT%1").arg(i + 1));
    for (size_t i = 0; i < SpeedButtons.size(); ++i)
        SpeedButtons[i]->setObjectName(QString("SpeedButton%1").arg(i + 1));
}

QWidget* TdlgPageSetup::BuildGeneralPage() {
    auto* page = new QWidget;
    auto* paper = new QGroupBox("Paper", page);
    coPaper = new QComboBox(paper);
    for (const platform::PaperSize& size : papers)
        coPaper->addItem(QString("%1 (%2 x %3 mm)")
                             .arg(QString::fromStdString(size.Name), NumberText(size.Width),
                                  NumberText(size.Height)));
    coPaper->addItem("Custom");
    ebPaperWidth = NumberEdit(paper, "Paper Width", 6, false);
    ebPaperHeight = NumberEdit(paper, "Paper Height", 6, false);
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

    auto* orientation = new QGroupBox("Orientation", page);
    rbPortrait = new QRadioButton("&Portrait", orientation);
    rbLandscape = new QRadioButton("&Landscape", orientation);
    rbLandscape->setProperty("Tag", 1);
    auto* orientationRow = new QHBoxLayout(orientation);
    orientationRow->addWidget(rbPortrait);
    orientationRow->addWidget(rbLandscape);
    orientationRow->addStretch();

    coHair = new QComboBox(page);
    coHair->addItems({"1/300 Inch", "2/300 Inch", "3/300 Inch", "4/300 Inch"});
    shpBack = ColourShape(page);
    btBack = new QPushButton("De&fine...", page);
    auto* backRow = new QHBoxLayout;
    backRow->addWidget(shpBack);
    backRow->addWidget(btBack);
    backRow->addStretch();
    auto* settings = new QFormLayout;
    settings->addRow(BuddyLabel("Object &Hairline Width:", coHair, page), coHair);
    settings->addRow(new QLabel("Page Backdrop Color:", page), backRow);

    auto* border = new QGroupBox("Page Border", page);
    coBorder = new QComboBox(border);
    coBorder->setMinimumWidth(180);
    BIM = new QLabel(border);
    BIM->setFixedSize(SampleSize, SampleSize);
    BIM->setFrameStyle(QFrame::NoFrame);
    Buddy = new QSpinBox(border);
    Buddy->setRange(1, 4);
    Buddy->setWrapping(false);
    Buddy->findChild<QLineEdit*>()->setReadOnly(true);
    Buddy->findChild<QLineEdit*>()->setObjectName("ebWeight");
    Buddy->setFixedWidth(60);
    shpBorder = ColourShape(border);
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

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(paper);
    layout->addWidget(orientation);
    layout->addLayout(settings);
    layout->addWidget(border);
    layout->addStretch();
    SetTabOrder({coPaper, ebPaperWidth, ebPaperHeight, btSetup, rbPortrait, rbLandscape, coHair,
                 btBack, coBorder, Buddy, btDefine});
    return page;
}

QWidget* TdlgPageSetup::BuildMarginsPage() {
    auto* page = new QWidget;
    const char* captions[7] = {"&Top Margin:", "&Left Margin:", "&Right Margin:", "Botto&m Margin:",
                               "&Header:",     "&Footer:",      "Bor&der Width:"};
    auto* form = new QFormLayout;
    for (int i = 0; i < 7; ++i) {
        QLineEdit* edit = NumberEdit(page, QString(captions[i]).remove('&').remove(':'), 5, false);
        edit->setProperty("Tag", tagTopMargin + i);
        edit->installEventFilter(this);
        MarginEdits[static_cast<size_t>(i)] = edit;
        form->addRow(BuddyLabel(captions[i], edit, page), edit);
    }
    form->addRow(new QLabel("All values in millimetres.", page));
    PI = new QLabel(page);
    PI->setFixedSize(DiagramWidth, DiagramHeight);
    auto* row = new QHBoxLayout(page);
    row->addLayout(form);
    row->addSpacing(24);
    row->addWidget(PI, 0, Qt::AlignTop);
    row->addStretch();
    SetTabOrder({ebTop, ebLeft, ebRight, ebBottom, ebHeader, ebFooter, ebBorder});
    return page;
}

QWidget* TdlgPageSetup::BuildTitlesPage() {
    auto* page = new QWidget;
    auto* slotGroup = new QButtonGroup(page);
    const char* captions[TitleSlots] = {"&1: Left", "&2: Center", "&3: Right",
                                        "&4: Left", "&5: Center", "&6: Right"};
    auto* header = new QGroupBox("Header", page);
    auto* footer = new QGroupBox("Footer", page);
    auto* headerRow = new QHBoxLayout(header);
    auto* footerRow = new QHBoxLayout(footer);
    for (int i = 0; i < TitleSlots; ++i) {
        auto* rb = new QRadioButton(captions[i], i < 3 ? header : footer);
        rb->setProperty("Tag", i);
        slotGroup->addButton(rb, i);
        (i < 3 ? headerRow : footerRow)->addWidget(rb);
        rbT[static_cast<size_t>(i)] = rb;
    }
    auto line = [page](QLineEdit*& edit, QLabel*& font, QPushButton*& fontButton, QLabel*& colour,
                       QPushButton*& colourButton) {
        edit = new QLineEdit(page);
        edit->setMinimumWidth(360);
        edit->setToolTip("Ctrl+E: edit in a larger window");
        font = new QLabel(page);
        font->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        font->setMinimumWidth(220);
        fontButton = new QPushButton("Font...", page);
        colour = ColourShape(page);
        colourButton = new QPushButton("Define...", page);
        auto* row = new QHBoxLayout;
        row->addWidget(font, 1);
        row->addWidget(fontButton);
        row->addWidget(colour);
        row->addWidget(colourButton);
        return row;
    };
    QHBoxLayout* primaryRow = line(ebPrimary, lblFont1, btFont1, shpColor1, btColor1);
    QHBoxLayout* subtitleRow = line(ebSubtitle, lblFont2, btFont2, shpColor2, btColor2);
    for (QLineEdit* edit : {ebPrimary, ebSubtitle})
        edit->installEventFilter(this);
    ebVadj = NumberEdit(page, "Vertical Offset Adjustment", 5, true);
    ebVadj->setProperty("Tag", tagVAdjust);
    ebSAdj = NumberEdit(page, "Title/Subtitle Spacing Adjustment", 5, true);
    ebSAdj->setProperty("Tag", tagSAdjust);

    auto* form = new QFormLayout;
    form->addRow(BuddyLabel("&Primary Title:", ebPrimary, page), ebPrimary);
    form->addRow(new QLabel("Font:", page), primaryRow);
    form->addRow(BuddyLabel("Optional &Subtitle:", ebSubtitle, page), ebSubtitle);
    form->addRow(new QLabel("Font:", page), subtitleRow);
    form->addRow(BuddyLabel("&Vertical Offset Adjustment:", ebVadj, page), ebVadj);
    form->addRow(BuddyLabel("&Title/Subtitle Spacing Adjustment:", ebSAdj, page), ebSAdj);
    auto* slotsRow = new QHBoxLayout;
    slotsRow->addWidget(header);
    slotsRow->addWidget(footer);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(slotsRow);
    layout->addLayout(form);
    layout->addStretch();
    SetTabOrder({rbT[0], rbT[1], rbT[2], rbT[3], rbT[4], rbT[5], ebPrimary, btFont1, btColor1,
                 ebSubtitle, btFont2, btColor2, ebVadj, ebSAdj});
    return page;
}

void TdlgPageSetup::ConnectControls() {
    connect(coPaper, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(papers.size())) return;
        EditPageDesc.Width = papers[static_cast<size_t>(index)].Width;
        EditPageDesc.Height = papers[static_cast<size_t>(index)].Height;
        ShowPaper();
    });
    for (QLineEdit* edit : {ebPaperWidth, ebPaperHeight})
        connect(edit, &QLineEdit::textEdited, this, &TdlgPageSetup::PaperEdited);
    connect(btSetup, &QPushButton::clicked, this, [this] {
        if (platform::PrintService* service = platform::CurrentPrintService()) {
            service->ShowPrinterSetup();
            FillInSpecs(true);
        }
    });
    connect(rbPortrait, &QRadioButton::clicked, this, [this] { EditPageDesc.Orientation = "P"; });
    connect(rbLandscape, &QRadioButton::clicked, this, [this] { EditPageDesc.Orientation = "L"; });
    connect(btBack, &QPushButton::clicked, this, [this] {
        const auto color = CurrentStandardDialogs().ChooseColor(Settings.BackDrop);
        if (!color) return;
        Settings.BackDrop = *color;
        ShowColour(shpBack, *color);
        if (OnBackDropChanged) OnBackDropChanged();
    });
    connect(coBorder, &QComboBox::activated, this, [this](int index) {
        EditPageDesc.Border.Style = index;
        DrawBorder();
    });
    connect(Buddy, &QSpinBox::valueChanged, this, [this](int weight) {
        if (loading) return;
        EditPageDesc.Weight = weight;
        DrawBorder();
    });
    connect(btDefine, &QPushButton::clicked, this, [this] {
        const auto color = CurrentStandardDialogs().ChooseColor(EditPageDesc.Border.Color);
        if (!color) return;
        EditPageDesc.Border.Color = *color;
        ShowColour(shpBorder, *color);
    });
    for (QLineEdit* edit : MarginEdits)
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { NumberEdited(edit); });
    for (QLineEdit* edit : {ebVadj, ebSAdj})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { NumberEdited(edit); });
    for (QRadioButton* rb : rbT)
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            if (!on) return;
            ShowPageTitles(rb->property("Tag").toInt());
            if (Shown) ebPrimary->setFocus();
        });
    connect(ebPrimary, &QLineEdit::textChanged, this, [this] { TitleEdited(false); });
    connect(ebSubtitle, &QLineEdit::textChanged, this, [this] { TitleEdited(true); });
    connect(btFont1, &QPushButton::clicked, this, [this] { ChooseTitleFont(false); });
    connect(btFont2, &QPushButton::clicked, this, [this] { ChooseTitleFont(true); });
    connect(btColor1, &QPushButton::clicked, this, [this] { ChooseTitleColor(false); });
    connect(btColor2, &QPushButton::clicked, this, [this] { ChooseTitleColor(true); });
    for (QToolButton* button : SpeedButtons)
        connect(button, &QToolButton::clicked, this,
                [this, button] { SpeedButton1Click(button->property("Tag").toInt()); });
    connect(PC, &QTabWidget::currentChanged, this, &TdlgPageSetup::PCChange);
    connect(btOkay, &QPushButton::clicked, this, &TdlgPageSetup::btOkayClick);
}

void TdlgPageSetup::InitStuff(int startTab) {
    loading = true;
    ActiveTitleEdit = -1;
    Shown = false;
    coBorder->clear();
    for (int i = 0; i < std::max(1, Settings.PageBorderCount) && i < MaxStyles; ++i)
        coBorder->addItem(
            QString::fromStdString(Settings.PageBorderStyles[static_cast<size_t>(i)].Name));
    // The page keeps its own paper: the printer's comes in only through
    // Setup Printer, so opening and closing the dialog never changes it.
    EditPageDesc = Album.PageDesc;
    FillInSpecs(false);
    ShowPaper();
    (EditPageDesc.Portrait() ? rbPortrait : rbLandscape)->setChecked(true);
    coBorder->setCurrentIndex(EditPageDesc.Border.Style);
    coHair->setCurrentIndex(std::clamp(Settings.Hairline, 0, 3));
    Buddy->setValue(std::clamp(EditPageDesc.Weight, 1, 4));
    EditPageDesc.Weight = Buddy->value();
    DrawBorder();
    ShowColour(shpBorder, EditPageDesc.Border.Color);
    ShowColour(shpBack, Settings.BackDrop);
    for (int i = 0; i < 7; ++i)
        MarginEdits[static_cast<size_t>(i)]->setText(
            NumberText(PageSetupField(EditPageDesc, tagTopMargin + i, 0)));
    DrawPageDiagram();
    loading = false;
    rbT[0]->setChecked(true);
    ShowPageTitles(0);
    PC->setCurrentIndex(std::clamp(startTab, 0, 2));
    PCChange();
}

int TdlgPageSetup::Hairline() const {
    return coHair->currentIndex();
}

void TdlgPageSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (PC->currentIndex() == 2) rbT[0]->setChecked(true);
    FocusTab();
    PCChange();
    Shown = true;
}

void TdlgPageSetup::FocusTab() {
    switch (PC->currentIndex()) {
    case 1:
        ebTop->setFocus();
        break;
    case 2:
        ebPrimary->setFocus();
        break;
    default:
        coBorder->setFocus();
        break;
    }
}

// A page turned by the keyboard or a click starts at its first field.
void TdlgPageSetup::PCChange() {
    const bool titles = PC->currentIndex() == 2;
    for (QToolButton* button : SpeedButtons)
        button->setVisible(titles);
    if (Shown) FocusTab();
}

void TdlgPageSetup::FillInSpecs(bool takePaper) {
    platform::PrintService* service = platform::CurrentPrintService();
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
    if (!takePaper || paper.Width <= 0 || paper.Height <= 0) return;
    EditPageDesc.Width = paper.Width;
    EditPageDesc.Height = paper.Height;
    EditPageDesc.Orientation = paper.Landscape ? "L" : "P";
    (paper.Landscape ? rbLandscape : rbPortrait)->setChecked(true);
    ShowPaper();
}

void TdlgPageSetup::ShowPaper() {
    coPaper->setCurrentIndex(PaperIndex(papers, EditPageDesc.Width, EditPageDesc.Height));
    ebPaperWidth->setText(NumberText(EditPageDesc.Width));
    ebPaperHeight->setText(NumberText(EditPageDesc.Height));
}

void TdlgPageSetup::PaperEdited() {
    EditPageDesc.Width = FieldNumber(ebPaperWidth).value_or(EditPageDesc.Width);
    EditPageDesc.Height = FieldNumber(ebPaperHeight).value_or(EditPageDesc.Height);
    coPaper->setCurrentIndex(PaperIndex(papers, EditPageDesc.Width, EditPageDesc.Height));
}

void TdlgPageSetup::NumberEdited(QLineEdit* edit) {
    SetPageSetupField(EditPageDesc, edit->property("Tag").toInt(), slot,
                      edit->text().toStdString());
}

void TdlgPageSetup::ShowPageTitles(int newSlot) {
    slot = std::clamp(newSlot, 0, TitleSlots - 1);
    const str_title& title = EditPageDesc.Titles[static_cast<size_t>(slot)];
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

str_text& TdlgPageSetup::SlotLine(bool subtitle) {
    str_title& title = EditPageDesc.Titles[static_cast<size_t>(slot)];
    return subtitle ? title.SubTitle : title.Title;
}

void TdlgPageSetup::TitleEdited(bool subtitle) {
    if (loading) return;
    SlotLine(subtitle).Text = Trim((subtitle ? ebSubtitle : ebPrimary)->text().toStdString());
}

void TdlgPageSetup::ChooseTitleFont(bool subtitle) {
    str_text& line = SlotLine(subtitle);
    const FontChoice preset{line.Name,
                            line.Size,
                            StyleBold(line.Style),
                            StyleItalic(line.Style),
                            StyleUnderline(line.Style),
                            line.Color};
    const auto chosen = CurrentStandardDialogs().ChooseFont(preset);
    if (!chosen) return;
    line.Name = chosen->Name;
    line.Size = chosen->Size;
    line.Style = StyleLetters(chosen->Bold, chosen->Italic, chosen->Underline);
    line.Color = chosen->Color;
    ShowPageTitles(slot);
}

void TdlgPageSetup::ChooseTitleColor(bool subtitle) {
    str_text& line = SlotLine(subtitle);
    const auto color = CurrentStandardDialogs().ChooseColor(line.Color);
    if (!color) return;
    line.Color = *color;
    ShowPageTitles(slot);
}

void TdlgPageSetup::SpeedButton1Click(int tag) {
    if (ActiveTitleEdit < 0) return;
    QLineEdit* edit = ActiveTitleEdit == 0 ? ebPrimary : ebSubtitle;
    edit->setText(edit->text() + QString::fromStdString(TokenOfTag(tag)));
    edit->setFocus();
    edit->end(false);
}

void TdlgPageSetup::OpenEnlargedEntry(QLineEdit* edit) {
    const str_text& line = SlotLine(edit == ebSubtitle);
    QString text = edit->text();
    int caret = edit->cursorPosition();
    if (!TFIN::Edit(false, line.Name, line.Style, line.Color, text, caret, this)) return;
    edit->setText(text);
    edit->setCursorPosition(caret);
}

void TdlgPageSetup::DrawBorder() {
    QImage image(SampleSize, SampleSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const str_border_style& style = StyleAt(Settings.PageBorderStyles, coBorder->currentIndex());
    for (const platform::Rect& r : PageBorderSample(style, EditPageDesc.Weight, SampleSize)) {
        const QRect area = QRect(r.Left, r.Top, r.Width(), r.Height()).intersected(image.rect());
        if (!area.isEmpty()) QPainter(&image).fillRect(area, Qt::black);
    }
    BIM->setPixmap(QPixmap::fromImage(image));
}

void TdlgPageSetup::DrawPageDiagram() {
    diagram = QImage(DiagramWidth, DiagramHeight, QImage::Format_RGB32);
    diagram.fill(Qt::white);
    QPainter(&diagram).drawRect(0, 0, DiagramWidth - 1, DiagramHeight - 1);
    for (int part = 0; part < 7; ++part)
        HighlightBorder(part, Unfocused);
}

void TdlgPageSetup::HighlightBorder(int part, const QColor& color) {
    {
        QPainter painter(&diagram);
        painter.setPen(color);
        const int right = DiagramWidth - 1, bottom = DiagramHeight - 1;
        // Frames run from the first corner to one short of the second.
        auto frame = [&painter](int left, int top, int r, int b) {
            painter.drawRect(left, top, r - left - 1, b - top - 1);
        };
        switch (part) {
        case 0:
            painter.drawLine(1, 11, right, 11);
            break;
        case 1:
            painter.drawLine(11, 1, 11, bottom);
            break;
        case 2:
            painter.drawLine(76, 1, 76, bottom);
            break;
        case 3:
            painter.drawLine(1, 101, right, 101);
            break;
        case 4:
            frame(11, 5, 77, 12);
            break;
        case 5:
            frame(11, 101, 77, 107);
            break;
        case 6:
            frame(16, 17, 72, 96);
            break;
        default:
            break;
        }
    }
    PI->setPixmap(QPixmap::fromImage(diagram));
}

bool TdlgPageSetup::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return QDialog::eventFilter(watched, event);
    const int tag = edit->property("Tag").toInt();
    const bool margin = tag >= tagTopMargin && tag <= tagBorderWidth;
    if (event->type() == QEvent::FocusIn) {
        if (margin) HighlightBorder(tag - tagTopMargin, Qt::black);
        if (edit == ebPrimary) ActiveTitleEdit = 0;
        if (edit == ebSubtitle) ActiveTitleEdit = 1;
    } else if (event->type() == QEvent::FocusOut && margin) {
        HighlightBorder(tag - tagTopMargin, Unfocused);
    } else if (event->type() == QEvent::KeyPress && (edit == ebPrimary || edit == ebSubtitle)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_E && key->modifiers() == Qt::ControlModifier) {
            OpenEnlargedEntry(edit);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A refusal keeps the dialog open with everything the user typed, so the
// one value at fault can be corrected.
void TdlgPageSetup::btOkayClick() {
    if (!NumbersValid({ebPaperWidth, ebPaperHeight, ebTop, ebLeft, ebRight, ebBottom, ebHeader,
                       ebFooter, ebBorder, ebVadj, ebSAdj}))
        return;
    if (const char* refusal = PageSetupRefusal(EditPageDesc)) {
        InfoMessage(refusal);
        return;
    }
    accept();
}
