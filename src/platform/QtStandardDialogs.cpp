/*
 * Qt versions of the standard dialogs: a colour picker, a font dialog that adds a colour button to
 * Qt's font chooser, and a non-native file dialog with a bitmap preview. ToQt and FromQt carry
 * colours between ColorRef and QColor as red, green and blue only. Every dialog is parented to the
 * owner window, or to the active window when there is none. A cancelled dialog returns nothing.
 * QtNameFilter turns a "Name|*.a;*.b" filter into the form Qt's file dialog reads.
 */
#include "platform/QtStandardDialogs.h"

#include "platform/Bitmap.h"
#include "platform/QtBitmap.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QColor ToQt(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
ColorRef FromQt(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Makes a 32 x 14 icon filled with the colour. With a one-pixel pen, drawRect(0, 0, 31, 13) covers
// 32 x 14 pixels, so the black frame lies on the pixmap's outer edge.
QIcon Swatch(ColorRef color) {
    QPixmap pixmap(32, 14);
    pixmap.fill(ToQt(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 31, 13);
    return QIcon(pixmap);
}

// The font dialog with the colour effect: Qt's font chooser without its
// buttons, a colour button and OK and Cancel.
class FontWithColorDialog : public QDialog {
public:
    // The preset size is raised to at least 1 point, because QFont does not take sizes below 1.
    FontWithColorDialog(const FontChoice& initial, QWidget* parent) : QDialog(parent), color(initial.Color) {
        setWindowTitle("Font");
        fonts = new QFontDialog(this);
        fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        QFont font(QString::fromStdString(initial.Name));
        font.setPointSize(std::max(1, initial.Size));
        font.setBold(initial.Bold);
        font.setItalic(initial.Italic);
        font.setUnderline(initial.Underline);
        fonts->setCurrentFont(font);
        auto* colorButton = new QPushButton("Colo&r...", this);
        colorButton->setIcon(Swatch(color));
        // The colour changes only when the colour dialog is accepted. The swatch is redrawn so the
        // button shows what Choice will return.
        connect(colorButton, &QPushButton::clicked, this, [this, colorButton] {
            const QColor chosen = QColorDialog::getColor(ToQt(color), this, "Color");
            if (!chosen.isValid()) return;
            color = FromQt(chosen);
            colorButton->setIcon(Swatch(color));
        });
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(colorButton);
        bottom->addStretch();
        bottom->addWidget(buttons);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fonts);
        layout->addLayout(bottom);
        // OK is the default button, so Enter accepts the dialog.
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    }

    // A font whose point size is not positive, such as one sized in pixels, reports 10 points.
    FontChoice Choice() const {
        const QFont font = fonts->currentFont();
        FontChoice choice;
        choice.Name = font.family().toStdString();
        choice.Size = font.pointSize() > 0 ? font.pointSize() : 10;
        choice.Bold = font.bold();
        choice.Italic = font.italic();
        choice.Underline = font.underline();
        choice.Color = color;
        return choice;
    }

private:
    QFontDialog* fonts;
    ColorRef color;
};

// Shows the bitmap under the cursor of a file dialog, decoded as the page
// will decode it, so a file the pages cannot show shows nothing here.
class PicturePreview : public QLabel {
public:
    explicit PicturePreview(QWidget* parent) : QLabel(parent) {
        setFixedSize(160, 160);
        setAlignment(Qt::AlignCenter);
        setFrameStyle(QFrame::Sunken | QFrame::StyledPanel);
    }
    // Only files named .bmp of at most 64 << 20 = 67,108,864 bytes are read. Any other file, or
    // one that will not open, clears the preview. A file that fails to decode shows "No picture"
    // instead.
    void Show(const QString& path) {
        QFile file(path);
        if (!path.endsWith(".bmp", Qt::CaseInsensitive) || !file.open(QIODevice::ReadOnly) || file.size() > (64 << 20)) {
            clear();
            return;
        }
        const QByteArray bytes = file.readAll();
        const auto bitmap = platform::DecodeBitmap(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        if (!bitmap) {
            setText("No picture");
            return;
        }
        // The picture is scaled to fit 152 x 152, which leaves a 4-pixel border inside the 160 x
        // 160 label, and keeps its aspect ratio.
        setPixmap(QPixmap::fromImage(platform::BitmapImage(*bitmap))
                      .scaled(size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::FastTransformation));
    }
};

}  // namespace

// For example, "Bitmap Files|*.bmp;*.dib" becomes "Bitmap Files (*.bmp *.dib *.BMP *.DIB)", so
// upper-case names match too. A filter without '|' passes unchanged, and parts after the second
// are ignored.
QString QtNameFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    if (parts.size() < 2) return QString::fromStdString(filter);
    QString patterns = parts[1];
    patterns.replace(';', ' ');
    return QString("%1 (%2 %3)").arg(parts[0], patterns, patterns.toUpper());
}

QWidget* QtStandardDialogs::Parent() const { return owner ? owner : QApplication::activeWindow(); }

std::optional<ColorRef> QtStandardDialogs::ChooseColor(ColorRef initial) {
    const QColor chosen = QColorDialog::getColor(ToQt(initial), Parent(), "Color");
    if (!chosen.isValid()) return std::nullopt;
    return FromQt(chosen);
}

std::optional<FontChoice> QtStandardDialogs::ChooseFont(const FontChoice& initial) {
    FontWithColorDialog dialog(initial, Parent());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

// The dialog is non-native so that its layout is a Qt widget layout the preview can join. The
// preview is added in a new column from row 1, spanning the rows below it. If the layout is not a
// grid, the dialog works without a preview.
std::optional<std::string> QtStandardDialogs::ChoosePicture(const std::string& title, const std::string& filter,
                                                            const std::string& folder) {
    QFileDialog dialog(Parent(), QString::fromStdString(title), QString::fromStdString(folder),
                       QtNameFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    auto* preview = new PicturePreview(&dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& p) { preview->Show(p); });
    // In ExistingFile mode the first selected file is the one chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}
