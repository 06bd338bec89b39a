/*
 * Builds the about dialog in its constructor: the picture beside the name, version, Qt versions,
 * licence and web link, a read-only blurb below and an OK button at the bottom right. Fonts are
 * chosen by the screen's logical DPI, then the box gets a fixed starting size, is centred on the
 * primary screen and gives OK the focus.
 */
#include "dialogs/AboutBox.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/WebSite.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

const char* const Licence =
    "Mountrix is free software under the GNU General Public License, version 3 or later. "
    "It comes with no warranty.";

const char* const Blurb =
    "Mountrix lays out stamp-album pages: mounts sized to your stamps in five shapes, with "
    "borders, pictures and captions; free texts and rules; page borders and titles. Pages "
    "print at their exact size, so the stamps fit the mounts.\n\n"
    "Press F1 for the user manual. Help > Keyboard Reference lists every command with its "
    "menu keys and shortcut; Help > Mouse Reference tells what the mouse does where.";

} // namespace

QString TAboutBox::VersionText() {
    // MOUNTRIX_VERSION must be a string literal from the build, since it is joined to "Version "
    // at compile time.
    return QStringLiteral("Version " MOUNTRIX_VERSION);
}

TAboutBox::TAboutBox(const QPixmap& picture, QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Mountrix");
    // No system buttons: OK (or Esc) is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* image = new QLabel(this);
    image->setPixmap(picture);
    image->setAlignment(Qt::AlignTop);
    lblProduct = new QLabel("Mountrix", this);
    lblVersion = new QLabel(VersionText(), this);
    auto* lblQt = new QLabel(
        QString("Built with Qt %1, running on Qt %2").arg(QT_VERSION_STR, qVersion()), this);
    auto* lblLicence = new QLabel(Licence, this);
    lblLicence->setWordWrap(true);
    lblWeb = new QLabel(QString("<a href=\"%1\">%1</a>").arg(WebAddress), this);
    lblWeb->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link text passed by the signal is ignored; a click only calls VisitWebSite.
    connect(lblWeb, &QLabel::linkActivated, this, [] { VisitWebSite(); });

    auto* text = new QPlainTextEdit(Blurb, this);
    text->setReadOnly(true);
    // The text is there to be read, not typed into: the focus stays on OK.
    text->setFocusPolicy(Qt::NoFocus);

    btOkay = new QPushButton("OK", this);
    btOkay->setDefault(true);
    connect(btOkay, &QPushButton::clicked, this, &QDialog::accept);
    NameControls({{lblProduct, "lblProduct"},
                  {lblVersion, "lblVersion"},
                  {lblWeb, "lblWeb"},
                  {btOkay, "btOkay"}});

    // The product name is left out: it gets its own bold, larger font below.
    QList<QLabel*> labels = {lblVersion, lblQt, lblLicence, lblWeb};
    QFont nameFont = lblProduct->font();
    nameFont.setBold(true);
    // Example: a 9-point default font becomes 14.4-point bold.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    // On a large-font screen the texts are set smaller, so that the box
    // keeps its proportions.
    if (logicalDpiX() > 96) {
        QFont small("Arial", 6);
        for (QLabel* label : labels)
            label->setFont(small);
        // Replaces the scaled name font with a fixed 8-point bold one.
        nameFont = QFont("Arial", 8, QFont::Bold);
    }
    lblProduct->setFont(nameFont);

    auto* details = new QVBoxLayout;
    details->addWidget(lblProduct);
    for (QLabel* label : labels)
        details->addWidget(label);
    details->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(image);
    top->addLayout(details, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOkay);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);

    resize(442, 337);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    btOkay->setFocus();
}
