/*
 * Builds a font dialog that embeds Qt's font chooser as a widget above a colour button and OK and
 * Cancel. Choice starts from the initial font and changes only the fields the user altered. Each
 * field is compared with the font the chooser actually showed at the start, not with the one
 * requested, so a font the chooser substituted does not count as a change. The colour is always
 * the one currently chosen.
 */
#include "platform_ui/QtFontChooser.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QColor ToQt(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
ColorRef FromQt(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

QIcon Swatch(ColorRef color) {
    QPixmap pixmap(32, 14);
    pixmap.fill(ToQt(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 31, 13);
    return QIcon(pixmap);
}

// The list names a family that several foundries make as "Nimbus Roman
// [urw]"; the album keeps the family alone, which every machine can resolve.
QString FamilyWithoutFoundry(const QString& family) {
    // "Nimbus Roman [urw]" becomes "Nimbus Roman". A name that does not end in ']', or whose " ["
    // is at the very start, is kept whole.
    const qsizetype bracket = family.lastIndexOf(QStringLiteral(" ["));
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

} // namespace

QtFontChooser::QtFontChooser(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), initial(initial), color(initial.Color) {
    setWindowTitle("Font");
    fonts = new QFontDialog(this);
    // A dialog placed in a layout must be a plain widget, or it stays a
    // window of its own that never shows.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    QFont font(QString::fromStdString(initial.Name));
    font.setPointSize(std::max(1, initial.Size));
    font.setBold(initial.Bold);
    font.setItalic(initial.Italic);
    font.setUnderline(initial.Underline);
    fonts->setCurrentFont(font);
    // This is recorded after setCurrentFont, so it is the font the chooser resolved the request
    // to.
    shownAtStart = fonts->currentFont();
    // Escape inside the chooser cancels the whole dialog.
    connect(fonts, &QDialog::rejected, this, &QDialog::reject);

    colorButton = new QPushButton("Colo&r...", this);
    colorButton->setIcon(Swatch(color));
    // The colour button is not auto-default, so Enter still goes to OK instead of opening the
    // colour dialog.
    colorButton->setAutoDefault(false);
    connect(colorButton, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(ToQt(color), this, "Color");
        if (chosen.isValid()) SetColor(FromQt(chosen));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colorButton);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts, 1);
    layout->addLayout(bottom);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
}

// Keeps the button's swatch in step with the colour Choice will return.
void QtFontChooser::SetColor(ColorRef chosen) {
    color = chosen;
    colorButton->setIcon(Swatch(color));
}

FontChoice QtFontChooser::Choice() const {
    const QFont font = fonts->currentFont();
    const QFont& start = shownAtStart;
    FontChoice choice = initial;
    if (font.family() != start.family())
        choice.Name = FamilyWithoutFoundry(font.family()).toStdString();
    // A point size that is not positive, as with a pixel-sized font, never replaces the size.
    if (font.pointSize() != start.pointSize() && font.pointSize() > 0)
        choice.Size = font.pointSize();
    if (font.bold() != start.bold()) choice.Bold = font.bold();
    if (font.italic() != start.italic()) choice.Italic = font.italic();
    if (font.underline() != start.underline()) choice.Underline = font.underline();
    choice.Color = color;
    return choice;
}
