#include "dialogs/Prefs.h"

#include "config/Settings.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FontPreviewInput.h"
#include "dialogs/NumberField.h"
#include "dialogs/PlainTextField.h"
#include "dialogs/SingleByteField.h"
#include "dialogs/TextBlockPage.h"
#include "document/AlbumState.h"
#include "editing/EditorWindow.h"
#include "platform/StandardDialogs.h"

#include <QCheckBox>
#include <QComboBox>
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
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel* Sample(QWidget* parent) {
    auto* sample = new QLabel(parent);
    sample->setFixedSize(75, 25);
    return sample;
}

QLabel* FontLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(220);
    return label;
}

void ShowFont(QLabel* label, const std::string& name, int size, const std::string& style,
              ColorRef color) {
    label->setText(DescribeFont(name, size, style));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(palette);
}

// The memo of comments shows line breaks as the editor has them; the album
// keeps them as CR LF.
QString CommentsForEditor(const std::string& comments) {
    return QString::fromStdString(comments).replace("\r\n", "\n");
}
std::string CommentsForAlbum(const QString& text) {
    return QString(text).replace("\n", "\r\n").toStdString();
}

} // namespace

TPrefs::TPrefs(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Preferences");
    PC = new QTabWidget(this);
    PC->addTab(BuildSizesPage(), "Object Sizes");
    PC->addTab(BuildTextPage(), "Object Text");
    PC->addTab(BuildGridsPage(), "Grids/Spacing");
    PC->addTab(BuildAlbumPage(), "Album");
    const OkCancelRow buttons = MakeOkCancelRow(this);
    btOkay = buttons.Ok;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PC);
    layout->addWidget(buttons.Box);
    ConnectControls();
    TurnPagesWithKeys(PC);
    NameControls({{PC, "PC"},
                  {rbShape[0], "rbRectangle"},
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
                  {cbAlt, "cbAlt"},
                  {rbBlock[0], "rbAbove"},
                  {rbBlock[1], "rbBelow"},
                  {rbBlock[2], "rbInside"},
                  {rbBlock[3], "rbOver"},
                  {Memo1, "Memo1"},
                  {lblFont, "lblFont"},
                  {btFont, "btFont"},
                  {btColor, "btColor"},
                  {rbLJ, "rbLJ"},
                  {rbCJ, "rbCJ"},
                  {rbRJ, "rbRJ"},
                  {ebGrid, "ebGrid"},
                  {cbGrid, "cbGrid"},
                  {ebNudge, "ebNudge"},
                  {ebHS, "ebHS"},
                  {ebVS, "ebVS"},
                  {ebNDI, "ebNDI"},
                  {ebNDO, "ebNDO"},
                  {ebAGap, "ebAGap"},
                  {ebBGap, "ebBGap"},
                  {ebIGap, "ebIGap"},
                  {ebNGap, "ebNGap"},
                  {cbAlignC, "cbAlignC"},
                  {btTextFont, "btTextFont"},
                  {btTextColor, "btTextColor"},
                  {lblTextFont, "lblTextFont"},
                  {ebTitle, "ebTitle"},
                  {ebAuthor, "ebAuthor"},
                  {ebCompany, "ebCompany"},
                  {ebEmail, "ebEmail"},
                  {ebPassword, "ebPassword"},
                  {lblPasswordWarning, "lblPasswordWarning"},
                  {meNotes, "meNotes"},
                  {lblRoom, "lblRoom"},
                  {lblAlbumFull, "lblAlbumFull"}});
}

QLineEdit* TPrefs::NumberEdit(QWidget* parent, PrefNumber field, const QString& name,
                              int maxLength) {
    auto* edit = new QLineEdit(parent);
    MakeNumberField(edit, name, maxLength, PrefAllowsNegative(field));
    edit->setFixedWidth(70);
    fields[edit] = field;
    return edit;
}

QWidget* TPrefs::BuildSizesPage() {
    auto* page = new QWidget;
    auto* shapes = new QGroupBox("Shape", page);
    auto* shapeRow = new QHBoxLayout(shapes);
    const char* captions[ShapeClassCount] = {"&Rectangle", "&Diamond", "&Triangle", "&Circle"};
    for (int i = 0; i < ShapeClassCount; ++i) {
        rbShape[static_cast<size_t>(i)] = new QRadioButton(captions[i], shapes);
        rbShape[static_cast<size_t>(i)]->setProperty("Tag", i);
        shapeRow->addWidget(rbShape[static_cast<size_t>(i)]);
    }
    coSizes = new QComboBox(page);
    coSizes->setMinimumWidth(220);
    ebWidth = NumberEdit(page, PrefNumber::Width, "Width", 6);
    ebHeight = NumberEdit(page, PrefNumber::Height, "Height", 6);
    cbNodef = new QCheckBox("&No default size (Drag && size when placing shape)", page);
    coBorder = new QComboBox(page);
    IM_Border = Sample(page);
    btCBorder = new QPushButton("B&order Color", page);
    btFColor = new QPushButton("&Fill Color", page);
    coLine = new QComboBox(page);
    IM_Line = Sample(page);
    btLColor = new QPushButton("L&ine Color", page);
    cbAlt = new QCheckBox("Draw from opposite &edge", page);

    auto* size = new QGroupBox("Default Size (mm)", page);
    auto* sizeGrid = new QGridLayout(size);
    sizeGrid->addWidget(BuddyLabel("Common &Sizes", coSizes, size), 0, 0);
    sizeGrid->addWidget(coSizes, 0, 1, 1, 3);
    sizeGrid->addWidget(BuddyLabel("&Width:", ebWidth, size), 1, 0);
    sizeGrid->addWidget(ebWidth, 1, 1);
    sizeGrid->addWidget(BuddyLabel("&Height:", ebHeight, size), 1, 2);
    sizeGrid->addWidget(ebHeight, 1, 3);
    sizeGrid->addWidget(cbNodef, 2, 0, 1, 4);
    sizeGrid->setColumnStretch(4, 1);

    auto* look = new QGroupBox("Appearance", page);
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

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(shapes);
    layout->addWidget(size);
    layout->addWidget(look);
    layout->addStretch();
    SetTabOrder({rbShape[0], rbShape[1], rbShape[2], rbShape[3], coSizes, ebWidth, ebHeight,
                 cbNodef, coBorder, btCBorder, btFColor, coLine, btLColor, cbAlt});
    return page;
}

QWidget* TPrefs::BuildTextPage() {
    const TTextBlockPage c = BuildTextBlockPage("Te&xt of new shapes:", 220, this);
    rbBlock = c.rbBlock;
    Memo1 = c.Memo1;
    lblFont = c.lblFont;
    btFont = c.btFont;
    btColor = c.btColor;
    rbLJ = c.rbLJ;
    rbCJ = c.rbCJ;
    rbRJ = c.rbRJ;
    return c.Page;
}

QWidget* TPrefs::BuildGridsPage() {
    auto* page = new QWidget;
    ebGrid = NumberEdit(page, PrefNumber::Grid, "Grid Spacing", 4);
    cbGrid = new QCheckBox("Disable Grid &Spacing", page);
    ebNudge = NumberEdit(page, PrefNumber::Nudge, "Nudge Increment", 4);
    ebHS = NumberEdit(page, PrefNumber::SetsHorizontal, "Object Sets: Horizontal Gap", 4);
    ebVS = NumberEdit(page, PrefNumber::SetsVertical, "Object Sets: Vertical Gap", 4);
    ebNDI = NumberEdit(page, PrefNumber::SpaceInside, "Space Inside Frame", 4);
    ebNDO = NumberEdit(page, PrefNumber::SpaceOutside, "Space Outside Frame", 4);
    ebAGap = NumberEdit(page, PrefNumber::AboveGap, "Above Text Gap", 5);
    ebBGap = NumberEdit(page, PrefNumber::BelowGap, "Below Text Gap", 5);
    ebIGap = NumberEdit(page, PrefNumber::ImageGap, "Image/Text Gap", 5);
    ebNGap = NumberEdit(page, PrefNumber::InsideGap, "Inside Nudge", 5);
    cbAlignC = new QCheckBox("&Align Coordinates", page);
    cbAlignC->setToolTip("Rulers and typed positions count from the content area's corner.");
    lblTextFont = FontLabel(page);
    btTextFont = new QPushButton("&Font...", page);
    btTextColor = new QPushButton("&Color...", page);

    auto* grid = new QGroupBox("Grid and Nudge (mm)", page);
    auto* gridForm = new QGridLayout(grid);
    gridForm->addWidget(BuddyLabel("&Grid Spacing", ebGrid, grid), 0, 0);
    gridForm->addWidget(ebGrid, 0, 1);
    gridForm->addWidget(cbGrid, 0, 2);
    gridForm->addWidget(BuddyLabel("&Nudge Increment", ebNudge, grid), 1, 0);
    gridForm->addWidget(ebNudge, 1, 1);
    gridForm->addWidget(cbAlignC, 2, 0, 1, 3);
    gridForm->setColumnStretch(3, 1);

    auto* spacing = new QGroupBox("Spacing (mm)", page);
    auto* spacingForm = new QGridLayout(spacing);
    const std::pair<const char*, QLineEdit*> left[] = {{"Object Sets: &Horizontal Gap", ebHS},
                                                       {"Object Sets: &Vertical Gap", ebVS},
                                                       {"Space &Inside Frame", ebNDI},
                                                       {"Space &Outside Frame", ebNDO}};
    const std::pair<const char*, QLineEdit*> right[] = {{"Above &Text Gap", ebAGap},
                                                        {"&Below Text Gap", ebBGap},
                                                        {"I&mage/Text Gap", ebIGap},
                                                        {"Inside N&udge", ebNGap}};
    for (int i = 0; i < 4; ++i) {
        spacingForm->addWidget(BuddyLabel(left[i].first, left[i].second, spacing), i, 0);
        spacingForm->addWidget(left[i].second, i, 1);
        spacingForm->addWidget(BuddyLabel(right[i].first, right[i].second, spacing), i, 2);
        spacingForm->addWidget(right[i].second, i, 3);
    }
    spacingForm->setColumnMinimumWidth(2, 40);

    auto* text = new QGroupBox("Text Objects", page);
    auto* textRow = new QHBoxLayout(text);
    textRow->addWidget(lblTextFont, 1);
    textRow->addWidget(btTextFont);
    textRow->addWidget(btTextColor);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid);
    layout->addWidget(spacing);
    layout->addWidget(text);
    layout->addStretch();
    SetTabOrder({ebGrid, cbGrid, ebNudge, cbAlignC, ebHS, ebVS, ebNDI, ebNDO, ebAGap, ebBGap,
                 ebIGap, ebNGap, btTextFont, btTextColor});
    return page;
}

QWidget* TPrefs::BuildAlbumPage() {
    auto* page = new QWidget;
    auto edit = [page](int length) {
        auto* e = new QLineEdit(page);
        e->setMaxLength(length);
        e->setMinimumWidth(320);
        return e;
    };
    ebTitle = edit(64);
    ebAuthor = edit(64);
    ebCompany = edit(64);
    ebEmail = edit(64);
    ebPassword = edit(16);
    ebPassword->setEchoMode(QLineEdit::Password);
    lblPasswordWarning = new QLabel(page);
    KeepSingleByte(ebPassword, lblPasswordWarning);
    for (QLineEdit* e : {ebTitle, ebAuthor, ebCompany, ebEmail})
        DropControlCharacters(e);
    meNotes = new QPlainTextEdit(page);
    meNotes->setTabChangesFocus(true);
    lblRoom = new QLabel(page);
    lblAlbumFull = new QLabel(page);
    lblAlbumFull->setWordWrap(true);
    lblAlbumFull->hide();
    auto* form = new QFormLayout(page);
    form->addRow(BuddyLabel("&Title:", ebTitle, page), ebTitle);
    form->addRow(BuddyLabel("A&uthor:", ebAuthor, page), ebAuthor);
    form->addRow(BuddyLabel("Com&pany:", ebCompany, page), ebCompany);
    form->addRow(BuddyLabel("&E-mail:", ebEmail, page), ebEmail);
    form->addRow(BuddyLabel("Pass&word:", ebPassword, page), ebPassword);
    form->addRow(QString(), lblPasswordWarning);
    form->addRow(BuddyLabel("Co&mments", meNotes, page), meNotes);
    form->addRow(QString(), lblRoom);
    form->addRow(QString(), lblAlbumFull);
    SetTabOrder({ebTitle, ebAuthor, ebCompany, ebEmail, ebPassword, meNotes});
    return page;
}

void TPrefs::ConnectControls() {
    for (QRadioButton* rb : rbShape)
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            if (on) SelectShapeClass(rb->property("Tag").toInt());
        });
    for (QRadioButton* rb : rbBlock)
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            if (on) SelectTextBlock(rb->property("Tag").toInt());
        });
    for (const auto& [edit, field] : fields) {
        QLineEdit* e = edit;
        connect(e, &QLineEdit::textEdited, this, [this, e] { NumberEdited(e); });
    }
    // A grid spacing below 0.1 mm turns the grid off once the value is typed
    // (not at the first "0" of "0.5").
    connect(ebGrid, &QLineEdit::editingFinished, this, &TPrefs::ShowGrid);
    connect(coSizes, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= Settings.SizeCount[static_cast<size_t>(shapeClass)]) return;
        const auto entry = static_cast<size_t>(i), c = static_cast<size_t>(shapeClass);
        ebWidth->setText(NumberText(Settings.SizeWidth[entry][c]));
        ebHeight->setText(NumberText(Settings.SizeHeight[entry][c]));
        NumberEdited(ebWidth);
        NumberEdited(ebHeight);
    });
    connect(cbNodef, &QCheckBox::clicked, this,
            [this](bool on) { Settings.PresizeShape[static_cast<size_t>(shapeClass)] = !on; });
    connect(coBorder, &QComboBox::activated, this, [this](int i) {
        Settings.DefaultBorderStyle[static_cast<size_t>(shapeClass)] = i;
        DrawBorderSample();
    });
    connect(btCBorder, &QPushButton::clicked, this, [this] {
        if (ChooseColor(Settings.DefaultBorderColor[static_cast<size_t>(shapeClass)]))
            DrawBorderSample();
    });
    connect(btFColor, &QPushButton::clicked, this, [this] {
        if (ChooseColor(Settings.DefaultFillColor[static_cast<size_t>(shapeClass)]))
            DrawBorderSample();
    });
    connect(coLine, &QComboBox::activated, this, [this](int i) {
        Settings.LineStyle = i;
        DrawLineSample();
    });
    connect(btLColor, &QPushButton::clicked, this, [this] {
        if (ChooseColor(Settings.LineColor)) DrawLineSample();
    });
    connect(cbAlt, &QCheckBox::clicked, this, [](bool on) { Settings.LineAlternate = on; });

    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading)
            Settings.ObjectText[static_cast<size_t>(block)].Text = LineListOf(Memo1->toPlainText());
    });
    connect(btFont, &QPushButton::clicked, this, [this] {
        str_text& b = Settings.ObjectText[static_cast<size_t>(block)];
        if (ChooseFont(b.Name, b.Size, b.Style, b.Color)) ShowBlockFont();
    });
    connect(btColor, &QPushButton::clicked, this, [this] {
        if (ChooseColor(Settings.ObjectText[static_cast<size_t>(block)].Color)) ShowBlockFont();
    });
    for (auto [rb, align] : {std::pair{rbLJ, AlignLeft}, {rbCJ, AlignCentre}, {rbRJ, AlignRight}})
        connect(rb, &QRadioButton::clicked, this,
                [this, a = align] { Settings.ObjectText[static_cast<size_t>(block)].Align = a; });

    connect(cbGrid, &QCheckBox::clicked, this, [this](bool on) {
        SetGridDisabled(on);
        ShowGrid();
    });
    connect(cbAlignC, &QCheckBox::clicked, this, [](bool on) {
        Settings.BaseZeroAlign = on;
        CurrentEditorWindow().ForceRulers();
    });
    connect(btTextFont, &QPushButton::clicked, this, [this] {
        str_textblob& t = Settings.TextObject;
        if (ChooseFont(t.Name, t.Size, t.Style, t.Color)) ShowTextObjectFont();
    });
    connect(btTextColor, &QPushButton::clicked, this, [this] {
        if (ChooseColor(Settings.TextObject.Color)) ShowTextObjectFont();
    });

    for (auto [edit, field] : {std::pair{ebTitle, &Album.AlbumTitle},
                               {ebAuthor, &Album.AlbumAuthor},
                               {ebCompany, &Album.AlbumCompany},
                               {ebEmail, &Album.AlbumEMail}})
        connect(edit, &QLineEdit::textEdited, this,
                [this, e = edit, f = field] { AlbumFieldEdited(e, *f); });
    connect(ebPassword, &QLineEdit::textEdited, this,
            [](const QString& t) { Album.AlbumPassword = t.toStdString(); });
    connect(meNotes, &QPlainTextEdit::textChanged, this, &TPrefs::CommentsEdited);
    connect(PC, &QTabWidget::currentChanged, this, &TPrefs::PCChange);
    connect(btOkay, &QPushButton::clicked, this, &TPrefs::btOkayClick);
}

void TPrefs::InitStuff(int tab) {
    loading = true;
    shown = false;
    coBorder->clear();
    for (int i = 0; i < std::max(1, Settings.ObjectBorderCount) && i < MaxStyles; ++i)
        coBorder->addItem(
            QString::fromStdString(Settings.ObjectBorderStyles[static_cast<size_t>(i)].Name));
    coLine->clear();
    for (int i = 0; i < std::max(1, Settings.LineStyleCount) && i < MaxStyles; ++i)
        coLine->addItem(QString::fromStdString(Settings.LineStyles[static_cast<size_t>(i)].Name));
    coLine->setCurrentIndex(Settings.LineStyle);
    DrawLineSample();
    cbAlt->setChecked(Settings.LineAlternate);
    rbShape[0]->setChecked(true);
    SelectShapeClass(0);
    rbBlock[0]->setChecked(true);
    SelectTextBlock(0);

    KeepGridRule();
    ShowGrid();
    for (const auto& [edit, field] : fields)
        if (field != PrefNumber::Grid && field != PrefNumber::Width && field != PrefNumber::Height)
            edit->setText(NumberText(PrefValue(field, 0)));
    ShowTextObjectFont();
    cbAlignC->setChecked(Settings.BaseZeroAlign);

    ebTitle->setText(QString::fromStdString(Album.AlbumTitle));
    ebAuthor->setText(QString::fromStdString(Album.AlbumAuthor));
    ebCompany->setText(QString::fromStdString(Album.AlbumCompany));
    ebEmail->setText(QString::fromStdString(Album.AlbumEMail));
    ebPassword->setText(QString::fromStdString(Album.AlbumPassword));
    meNotes->setPlainText(CommentsForEditor(Album.AlbumComments));
    keptComments = meNotes->toPlainText();
    ShowRoom();
    loading = false;
    PC->setCurrentIndex(std::clamp(tab, 0, 3));
}

void TPrefs::SelectShapeClass(int c) {
    shapeClass = std::clamp(c, 0, ShapeClassCount - 1);
    const auto k = static_cast<size_t>(shapeClass);
    coSizes->clear();
    for (int i = 0; i < Settings.SizeCount[k] && i < MaxSizes; ++i) {
        const auto entry = static_cast<size_t>(i);
        coSizes->addItem(QString("%1 (%2 x %3)")
                             .arg(QString::fromStdString(Settings.SizeName[entry][k]),
                                  NumberText(Settings.SizeWidth[entry][k]),
                                  NumberText(Settings.SizeHeight[entry][k])));
    }
    ebWidth->setText(NumberText(Settings.DefaultWidth[k]));
    ebHeight->setText(NumberText(Settings.DefaultHeight[k]));
    ShowMatchingSize();
    cbNodef->setChecked(!Settings.PresizeShape[k]);
    coBorder->setCurrentIndex(Settings.DefaultBorderStyle[k]);
    DrawBorderSample();
}

void TPrefs::SelectTextBlock(int b) {
    block = std::clamp(b, 0, 3);
    const str_text& t = Settings.ObjectText[static_cast<size_t>(block)];
    const bool wasLoading = loading;
    loading = true;
    Memo1->setPlainText(EditorTextOf(t.Text));
    loading = wasLoading;
    ShowBlockFont();
    rbLJ->setChecked(t.Align == AlignLeft);
    rbCJ->setChecked(t.Align == AlignCentre);
    rbRJ->setChecked(t.Align == AlignRight);
    if (shown) {
        Memo1->selectAll();
        Memo1->setFocus();
    }
}

void TPrefs::NumberEdited(QLineEdit* edit) {
    const auto found = fields.find(edit);
    if (found == fields.end()) return;
    SetPrefNumber(found->second, shapeClass, edit->text().toStdString());
    if (found->second == PrefNumber::Grid) KeepGridRule();
    if (edit == ebWidth || edit == ebHeight) ShowMatchingSize();
}

// The common size the default size is, if it is one; a size typed that is
// none of them stays as typed, with no entry chosen.
void TPrefs::ShowMatchingSize() {
    const auto k = static_cast<size_t>(shapeClass);
    int match = -1;
    for (int i = 0; i < Settings.SizeCount[k] && i < MaxSizes && match < 0; ++i) {
        const auto entry = static_cast<size_t>(i);
        if (Settings.SizeWidth[entry][k] == Settings.DefaultWidth[k] &&
            Settings.SizeHeight[entry][k] == Settings.DefaultHeight[k])
            match = i;
    }
    coSizes->setCurrentIndex(match);
}

void TPrefs::btOkayClick() {
    if (!NumbersValid({ebWidth, ebHeight, ebGrid, ebNudge, ebHS, ebVS, ebNDI, ebNDO, ebAGap, ebBGap,
                       ebIGap, ebNGap}))
        return;
    accept();
}

void TPrefs::ShowRoom() {
    lblRoom->setText(QString("Room left in the album file: %L1 of %L2 bytes")
                         .arg(std::max(0L, PropertiesRoomLeft(CurrentAlbumProperties())))
                         .arg(static_cast<qlonglong>(AlbumFormat::MaxProperties)));
}

void TPrefs::ShowAlbumFull(bool full, const QString& lost) {
    lblAlbumFull->setText(
        QString("The album file keeps at most %L1 bytes of album properties: %2 was not taken.")
            .arg(static_cast<qlonglong>(AlbumFormat::MaxProperties))
            .arg(lost));
    lblAlbumFull->setVisible(full);
    ShowRoom();
}

void TPrefs::AlbumFieldEdited(QLineEdit* edit, std::string& field) {
    const std::string before = field;
    field = edit->text().toStdString();
    const bool fits = PropertiesRoomLeft(CurrentAlbumProperties()) >= 0;
    if (!fits) {
        field = before;
        edit->setText(QString::fromStdString(before));
    }
    ShowAlbumFull(!fits, "that text");
}

// The comments take what the album file has room for: of a paste that is
// too long the beginning that fits, and the user is told how much was left.
void TPrefs::CommentsEdited() {
    if (loading) return;
    const QString typed = meNotes->toPlainText();
    QString kept = WithoutControlCharacters(typed, true);
    const auto fits = [](const QString& text) {
        AlbumFormat::AlbumProperties properties = CurrentAlbumProperties();
        properties.Comments = CommentsForAlbum(text);
        return PropertiesRoomLeft(properties) >= 0;
    };
    // The text inserted since the last edit lies between what both share at
    // their beginnings and at their ends.
    qsizetype head = 0, tail = 0;
    const qsizetype shorter = std::min(kept.size(), keptComments.size());
    while (head < shorter && kept[head] == keptComments[head])
        ++head;
    while (tail < shorter - head &&
           kept[kept.size() - 1 - tail] == keptComments[keptComments.size() - 1 - tail])
        ++tail;
    qsizetype caret = -1, lost = 0;
    if (!fits(kept)) {
        const qsizetype inserted = kept.size() - head - tail;
        const auto with = [&](qsizetype n) { return kept.left(head + n) + kept.right(tail); };
        qsizetype low = 0, high = inserted;
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (fits(with(middle)))
                low = middle;
            else
                high = middle - 1;
        }
        if (low > 0 && kept[head + low - 1].isHighSurrogate()) --low;
        lost = inserted - low;
        kept = with(low);
        caret = head + low;
    }
    if (kept != typed) {
        const QSignalBlocker quiet(meNotes);
        meNotes->setPlainText(kept);
        QTextCursor cursor = meNotes->textCursor();
        cursor.setPosition(static_cast<int>(caret >= 0 ? caret : std::min(head, kept.size())));
        meNotes->setTextCursor(cursor);
    }
    keptComments = kept;
    Album.AlbumComments = CommentsForAlbum(kept);
    ShowAlbumFull(lost > 0, QString("the last %L1 characters").arg(static_cast<qlonglong>(lost)));
}

// The value 0.1 stands for no grid: its field shows "0" and is locked
// until the box is unchecked.
void TPrefs::ShowGrid() {
    const bool off = KeepGridRule();
    ebGrid->setText(off ? "0" : NumberText(Settings.GridSpacing));
    ebGrid->setEnabled(!off);
    cbGrid->setChecked(off);
}

void TPrefs::DrawBorderSample() {
    const auto k = static_cast<size_t>(shapeClass);
    const str_border_style& style =
        StyleAt(Settings.ObjectBorderStyles, Settings.DefaultBorderStyle[k]);
    IM_Border->setPixmap(QPixmap::fromImage(
        EdgePreview(style.Edge, Settings.DefaultBorderColor[k], Settings.DefaultFillColor[k])));
}

void TPrefs::DrawLineSample() {
    const str_border_style& style = StyleAt(Settings.LineStyles, Settings.LineStyle);
    IM_Line->setPixmap(QPixmap::fromImage(EdgePreview(style.Edge, Settings.LineColor, clWhite)));
}

void TPrefs::ShowBlockFont() {
    const str_text& t = Settings.ObjectText[static_cast<size_t>(block)];
    ShowFont(lblFont, t.Name, t.Size, t.Style, t.Color);
}

void TPrefs::ShowTextObjectFont() {
    const str_textblob& t = Settings.TextObject;
    ShowFont(lblTextFont, t.Name, t.Size, t.Style, t.Color);
}

bool TPrefs::ChooseColor(ColorRef& color) {
    const auto chosen = CurrentStandardDialogs().ChooseColor(color);
    if (!chosen) return false;
    color = *chosen;
    return true;
}

bool TPrefs::ChooseFont(std::string& name, std::int32_t& size, std::string& style,
                        ColorRef& color) {
    const FontChoice preset{name, size, StyleBold(style), StyleItalic(style), StyleUnderline(style),
                            color};
    const auto chosen = CurrentStandardDialogs().ChooseFont(preset);
    if (!chosen) return false;
    name = chosen->Name;
    size = chosen->Size;
    style = StyleLetters(chosen->Bold, chosen->Italic, chosen->Underline);
    color = chosen->Color;
    return true;
}

void TPrefs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shown = true;
    PCChange();
}

void TPrefs::PCChange() {
    if (!shown) return;
    switch (PC->currentIndex()) {
    case 0:
        rbShape[static_cast<size_t>(shapeClass)]->setFocus();
        break;
    case 1:
        Memo1->selectAll();
        Memo1->setFocus();
        break;
    case 2:
        (ebGrid->isEnabled() ? ebGrid : ebNudge)->setFocus();
        break;
    default:
        ebTitle->setFocus();
        break;
    }
}

void TPrefs::OpenEnlargedEntry() {
    const str_text& t = Settings.ObjectText[static_cast<size_t>(block)];
    QString text = Memo1->toPlainText();
    int caret = Memo1->textCursor().position();
    if (!TFIN::Edit(true, t.Name, t.Style, t.Color, text, caret, this)) return;
    Memo1->setPlainText(text);
    QTextCursor cursor = Memo1->textCursor();
    cursor.setPosition(std::clamp(caret, 0, static_cast<int>(Memo1->toPlainText().size())));
    Memo1->setTextCursor(cursor);
}

bool TPrefs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_E && key->modifiers() == Qt::ControlModifier) {
            OpenEnlargedEntry();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
