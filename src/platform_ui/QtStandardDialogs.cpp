/*
 * Implements the standard dialogs over Qt widgets. Colours go to QColorDialog through the RGB
 * helpers, fonts to QtFontChooser, and pictures to Qt's own QFileDialog with a PicturePreview
 * added to its grid layout. Each dialog is parented by Parent(), so without an owner it sits over
 * whichever window is active. Cancelling any of them yields an empty optional.
 */
#include "platform_ui/QtStandardDialogs.h"

#include "platform/Bitmap.h"
#include "platform/QtBitmap.h"
#include "platform_ui/QtFontChooser.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace {

// Only red, green and blue cross between ColorRef and QColor; the alpha keeps QColor's opaque
// default.
QColor ToQt(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
ColorRef FromQt(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

// Shows the bitmap under the cursor of a file dialog, decoded as the page
// will decode it, so a file the pages cannot show shows nothing here.
class PicturePreview : public QLabel {
public:
    explicit PicturePreview(QWidget* parent) : QLabel(parent) {
        setFixedSize(160, 160);
        setAlignment(Qt::AlignCenter);
        setFrameStyle(QFrame::Sunken | QFrame::StyledPanel);
    }
    void Show(const QString& path) {
        QFile file(path);
        // Names not ending in .bmp, files that cannot be opened and files over 64 MiB (64 << 20
        // bytes) clear the preview before anything is read.
        if (!path.endsWith(".bmp", Qt::CaseInsensitive) || !file.open(QIODevice::ReadOnly) ||
            file.size() > (64 << 20)) {
            clear();
            return;
        }
        const QByteArray bytes = file.readAll();
        const auto bitmap = platform::DecodeBitmap(
            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        // A .bmp that DecodeBitmap rejects shows a note instead of staying blank.
        if (!bitmap) {
            setText("No picture");
            return;
        }
        // Scaled into 152 x 152 (the 160 box less 8) keeping the aspect ratio, so the sunken frame
        // stays clear.
        setPixmap(QPixmap::fromImage(platform::BitmapImage(*bitmap))
                      .scaled(size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::FastTransformation));
    }
};

} // namespace

// "Name|*.a;*.b" becomes "Name (*.a *.b *.A *.B)", so upper-case extensions match too. A filter
// without '|' passes through unchanged, and anything after a second '|' is dropped.
QString QtNameFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    if (parts.size() < 2) return QString::fromStdString(filter);
    QString patterns = parts[1];
    patterns.replace(';', ' ');
    return QString("%1 (%2 %3)").arg(parts[0], patterns, patterns.toUpper());
}

QWidget* QtStandardDialogs::Parent() const {
    return owner ? owner : QApplication::activeWindow();
}

std::optional<ColorRef> QtStandardDialogs::ChooseColor(ColorRef initial) {
    const QColor chosen = QColorDialog::getColor(ToQt(initial), Parent(), "Color");
    if (!chosen.isValid()) return std::nullopt;
    return FromQt(chosen);
}

std::optional<FontChoice> QtStandardDialogs::ChooseFont(const FontChoice& initial) {
    QtFontChooser dialog(initial, Parent());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

std::optional<std::string> QtStandardDialogs::ChoosePicture(const std::string& title,
                                                            const std::string& filter,
                                                            const std::string& folder) {
    QFileDialog dialog(Parent(), QString::fromStdString(title), QString::fromStdString(folder),
                       QtNameFilter(filter));
    // Qt's own dialog rather than the platform's, so there is a QGridLayout to put the preview
    // into.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    auto* preview = new PicturePreview(&dialog);
    // The preview takes a new column right of the grid, spanning every row but the last. If the
    // layout is not a grid, the preview stays a child of the dialog but is not placed.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString& p) { preview->Show(p); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}
