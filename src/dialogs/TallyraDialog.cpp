/*
 * Runs the stamp import dialog. It shows the stamp's picture in a fixed square preview, along with
 * its catalogue number, denomination and alternate number, and editable width and height. Three
 * radio groups choose which text block receives each text. InitStuff must run before showing: it
 * picks each group's button from the settings, fills the texts and sizes, and loads the picture,
 * returning false when the picture cannot be read. Choices reads everything back. OK accepts only
 * valid numbers and locations that do not clash.
 */
#include "dialogs/TallyraDialog.h"

#include "core/Rounding.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/NumberField.h"
#include "platform/QtBitmap.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

constexpr int PreviewSize = 150;

// Where each group starts when the settings name no location: the
// catalogue number below, the denomination inside, the alternate none.
constexpr std::array<int, 3> FormLocations = {1, 2, 4};

const char* const LocationCaptions[5] = {"Above", "Below", "Inside", "On Image", "None"};

std::optional<QImage> ReadBitmap(const std::string& path) {
    // Returns nothing when the file is missing, cannot be read, or does not decode as a bitmap.
    const auto bytes = FileExists(path) ? ReadFileBytes(path) : std::nullopt;
    if (!bytes) return std::nullopt;
    auto bitmap = platform::DecodeBitmap(*bytes);
    if (!bitmap) return std::nullopt;
    return platform::BitmapImage(*bitmap);
}

// The stamp's texts stand on white, centred, shown exactly as they are (an
// "&" is no access key here, and no text is read as markup).
QLabel* StampText(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(180);
    return label;
}

QLineEdit* SizeEdit(QWidget* parent, const QString& name) {
    return NewNumberField(parent, name, 5, false, 60);
}

// However long a text on the clipboard, the window keeps its size: a text
// wider than its place ends in "..." and shows whole as its tool tip.
void ShowStampText(QLabel* label, const std::string& text) {
    constexpr int LongestText = 360;
    const QString whole = QString::fromStdString(text);
    // The text is cut to at most 360 pixels in the label's font, with "..." at the end.
    const QString shown = label->fontMetrics().elidedText(whole, Qt::ElideRight, LongestText);
    label->setText(shown);
    // The tool tip is set only when the text was cut, and cleared otherwise.
    label->setToolTip(shown == whole ? QString() : whole);
}

// A size as the edit shows it: in hundredths, as it will be stored, and
// never cut short by the edit's length.
void ShowSize(QLineEdit* edit, double size) {
    const QString text = NumberText(Round2(size));
    // The length limit is at least 5, but grows to fit a longer size: 1234.567 shows as "1234.57",
    // which has 7 characters, so the limit becomes 7.
    edit->setMaxLength(std::max(5, static_cast<int>(text.size())));
    edit->setText(text);
}

} // namespace

TTallyra::TTallyra(QWidget* parent)
    : QDialog(parent), Image1(new QLabel(this)), lblCat(StampText(this)), lblDen(StampText(this)),
      lblAlt(StampText(this)), lblAltCaption(new QLabel("Alt. Catalog Number:", this)),
      ebWidth(SizeEdit(this, "Width")), ebHeight(SizeEdit(this, "Height")),
      cbImage(new QCheckBox("Place &Image in Object", this)) {
    setWindowTitle("Import From Tallyra");
    setModal(true);
    NameControls({{Image1, "Image1"},
                  {lblCat, "lblCat"},
                  {lblDen, "lblDen"},
                  {lblAlt, "lblAlt"},
                  {lblAltCaption, "lblAltCaption"},
                  {ebWidth, "ebWidth"},
                  {ebHeight, "ebHeight"},
                  {cbImage, "cbImage"}});

    // The preview sits in a fixed square; the picture keeps its proportions
    // inside it.
    auto* previewArea = new QWidget(this);
    previewArea->setFixedSize(PreviewSize, PreviewSize);
    Image1->setParent(previewArea);
    // Scaled contents stretch the pixmap to the label's geometry, which ShowPicture sets to keep
    // the picture's proportions.
    Image1->setScaledContents(true);
    Image1->setGeometry(0, 0, PreviewSize, PreviewSize);

    auto* texts = new QGridLayout;
    texts->addWidget(new QLabel("Catalog Number:", this), 0, 0);
    texts->addWidget(lblCat, 0, 1);
    texts->addWidget(new QLabel("Denomination/Color:", this), 1, 0);
    texts->addWidget(lblDen, 1, 1);
    texts->addWidget(lblAltCaption, 2, 0);
    texts->addWidget(lblAlt, 2, 1);
    auto* widthCaption = new QLabel("&Width:", this);
    widthCaption->setBuddy(ebWidth);
    auto* heightCaption = new QLabel("&Height:", this);
    heightCaption->setBuddy(ebHeight);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(widthCaption);
    sizes->addWidget(ebWidth);
    sizes->addSpacing(12);
    sizes->addWidget(heightCaption);
    sizes->addWidget(ebHeight);
    sizes->addStretch();
    texts->addLayout(sizes, 3, 0, 1, 2);
    texts->setRowStretch(4, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(previewArea, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    static const char* const groupTitles[3] = {"&Catalog Number Location",
                                               "&Denomination and Color Location",
                                               "&Alternate Catalog Number Location"};
    static const char* const groupHelp[3] = {
        "Which text block of the new mount takes the catalogue number: above the frame, below it, "
        "inside the "
        "frame under the picture, over the picture, or none.",
        "Which text block of the new mount takes the denomination and colour.",
        "Which text block of the new mount takes the alternate catalogue number."};
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    for (size_t g = 0; g < Groups.size(); ++g) {
        Groups[g] = new QGroupBox(groupTitles[g], this);
        Groups[g]->setObjectName(QString("GroupBox%1").arg(g + 1));
        auto* row = new QHBoxLayout(Groups[g]);
        auto* exclusive = new QButtonGroup(Groups[g]);
        for (size_t i = 0; i < 5; ++i) {
            rb[g][i] = new QRadioButton(LocationCaptions[i], Groups[g]);
            rb[g][i]->setObjectName(QString("rb%1%2").arg(g + 1).arg(i + 1));
            // Tag runs 1, 2, 3, 4 for the first four buttons and 0 for "None", since (4 + 1) % 5
            // is 0.
            rb[g][i]->setProperty("Tag", static_cast<int>((i + 1) % 5));
            rb[g][i]->setWhatsThis(groupHelp[g]);
            exclusive->addButton(rb[g][i]);
            row->addWidget(rb[g][i]);
        }
        layout->addWidget(Groups[g]);
    }
    cbImage->setWhatsThis("Attaches the stamp's picture to the new mount.");
    layout->addWidget(cbImage);

    const OkCancelRow buttons = MakeOkCancelRow(this);
    QPushButton* btOK = buttons.Ok;
    QPushButton* btCancel = buttons.Cancel;
    btOK->setWhatsThis("Closes the window; the next click on the page places the mount.");
    btCancel->setWhatsThis("Closes the window without placing anything.");
    layout->addWidget(buttons.Box);
    // The dialog takes its layout's size hint as a fixed size, which is why ShowStampText cuts
    // long texts rather than letting them widen the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget::setTabOrder(ebWidth, ebHeight);
    QWidget* previous = ebHeight;
    // The tab order runs through all fifteen location buttons, group by group, after the height
    // edit.
    for (const auto& group : rb)
        for (QRadioButton* button : group) {
            QWidget::setTabOrder(previous, button);
            previous = button;
        }
    SetTabOrder({previous, cbImage, btOK, btCancel});

    connect(btOK, &QPushButton::clicked, this, &TTallyra::btOKClick);
}

bool TTallyra::InitStuff(const str_Tallyra& stamp, TallyraPicture picture, const str_ini& settings,
                         const std::string& workDir) {
    const std::array<int, 3> tags = {settings.CatTag, settings.DenTag, settings.AltTag};
    for (size_t g = 0; g < 3; ++g) {
        // A settings tag outside 0 to 4 falls back to the group's form location. For example, a
        // CatTag of -1 checks button 1, "Below".
        const int chosen = tags[g] >= 0 && tags[g] <= 4 ? tags[g] : FormLocations[g];
        rb[g][static_cast<size_t>(chosen)]->setChecked(true);
    }
    cbImage->setChecked(settings.ImgTag);

    ShowStampText(lblCat, stamp.CatalogNo);
    ShowStampText(lblDen, stamp.Denomination);
    ShowSize(ebWidth, stamp.Width);
    ShowSize(ebHeight, stamp.Height);
    const bool alternate = !stamp.AltCatalogNo.empty();
    ShowStampText(lblAlt, stamp.AltCatalogNo);
    lblAlt->setVisible(alternate);
    lblAltCaption->setVisible(alternate);
    Groups[2]->setVisible(alternate);
    // With no alternate number, its hidden group is forced to "None", so Choices reports no place
    // for it.
    if (!alternate) rb[2][4]->setChecked(true);
    return ShowPicture(stamp, picture, workDir);
}

bool TTallyra::ShowPicture(const str_Tallyra& stamp, TallyraPicture picture,
                           const std::string& workDir) {
    if (picture != TallyraPicture::Found) {
        // The picture can only be attached when one was found. For any other case the box is
        // cleared and locked.
        cbImage->setChecked(false);
        cbImage->setEnabled(false);
    }
    if (picture == TallyraPicture::Placeholder) {
        // Tallyra's stand-in for "no picture": an empty, framed area.
        Image1->setGeometry(0, 0, PreviewSize, PreviewSize);
        Image1->setPixmap({});
        Image1->setStyleSheet("border: 1px solid black;");
        return true;
    }
    const std::string file =
        picture == TallyraPicture::Found ? stamp.ImagePath : workDir + "/MISSING.BMP";
    const auto image = ReadBitmap(file);
    if (!image || image->isNull()) {
        InfoMessage(
            picture == TallyraPicture::Found
                ? "The picture " + file + " is not a bitmap that Mountrix can read."
                : "The placeholder picture MISSING.BMP cannot be read from the work directory.");
        return false;
    }
    int w = PreviewSize, h = PreviewSize;
    if (picture == TallyraPicture::Found) {
        // The longer side fills the square and the other side is scaled by integer division. A 300
        // by 200 image gives a height of 200 * 150 / 300 = 100. A 100 by 400 image gives a width
        // of 37. A picture that was not found fills the whole square.
        if (image->height() < image->width())
            h = image->height() * PreviewSize / image->width();
        else
            w = image->width() * PreviewSize / image->height();
    }
    // A very flat picture can scale to 0, for example 1000 by 3 gives a height of 0, so each side
    // is kept at least 1 pixel.
    Image1->setGeometry(0, 0, std::max(w, 1), std::max(h, 1));
    Image1->setPixmap(QPixmap::fromImage(*image));
    return true;
}

TallyraChoices TTallyra::Choices() const {
    TallyraChoices choices;
    for (size_t g = 0; g < 3; ++g)
        for (size_t i = 0; i < 5; ++i)
            if (rb[g][i]->isChecked()) choices.Places[g] = LocationLetter(static_cast<int>(i));
    choices.UseImage = cbImage->isChecked();
    choices.WidthText = ebWidth->text().toStdString();
    choices.HeightText = ebHeight->text().toStdString();
    return choices;
}

void TTallyra::btOKClick() {
    if (!NumbersValid({ebWidth, ebHeight})) return;
    // Sizes are checked first, so a bad number is reported before any clash between locations.
    if (LocationsClash(Choices().Places)) {
        InfoMessage(OwnAreaMessage);
        return;
    }
    accept();
}

void TTallyra::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ebWidth->setFocus();
    // Selecting the width lets the first keystroke replace it.
    ebWidth->selectAll();
}

void TTallyra::keyPressEvent(QKeyEvent* event) {
    // ExplainFocusedControl gets each key first. If it handles the key, the dialog's own handling
    // is skipped.
    if (ExplainFocusedControl(this, event)) return;
    QDialog::keyPressEvent(event);
}
