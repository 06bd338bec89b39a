/*
 * Gathers stateless helpers the dialogs share for colouring, naming, tab order and keyboard
 * handling of controls, and for converting stored values to what the controls show. The shortcuts
 * and the button row are parented to the dialog and live as long as it does.
 */
#include "dialogs/DialogSupport.h"

#include "config/Settings.h"
#include "core/LineList.h"
#include "core/Parsing.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTabWidget>
#include <QWhatsThis>
#include <QWidget>
#include <cctype>

QColor ToQColor(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

namespace {
void SetTextColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    // Text colours an edit's contents and ButtonText a combo box's or button's caption, so one
    // call covers either kind of control.
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}
} // namespace

void MarkChanged(QWidget* control) {
    SetTextColor(control, ToQColor(Settings.ChangeColor));
}
void MarkUnchanged(QWidget* control) {
    SetTextColor(control, Qt::black);
}

QString DescribeFont(const std::string& name, int size, const std::string& style) {
    QString text = QString("%1 %2 pt ").arg(QString::fromStdString(name)).arg(size);
    if (StyleBold(style)) text += "Bold ";
    if (StyleItalic(style)) text += "Italic ";
    if (StyleUnderline(style)) text += "Underline ";
    // Drops the space left after the last word: "Arial 10 pt " with no effects becomes "Arial 10
    // pt".
    return text.trimmed();
}

std::string StyleLetters(bool bold, bool italic, bool underline) {
    // Bold, not italic and underlined gives "BNU".
    return {bold ? 'B' : 'N', italic ? 'I' : 'N', underline ? 'U' : 'N'};
}

QImage EdgePreview(const std::string& edge, ColorRef ink, ColorRef fill) {
    QImage image(75, 25, QImage::Format_RGB32);
    image.fill(ToQColor(fill));
    QPainter painter(&image);
    painter.setPen(ToQColor(ink));
    int x = 0;
    // Only whole three-character groups are read, so a short trailing group is ignored. The first
    // group whose count is not two digits ends the sample.
    for (std::size_t i = 0; i + 3 <= edge.size(); i += 3) {
        const char letter = edge[i];
        if (!std::isdigit(static_cast<unsigned char>(edge[i + 1])) ||
            !std::isdigit(static_cast<unsigned char>(edge[i + 2])))
            break;
        // Worked through for "L03B02L01": columns 0 to 2 are drawn, 3 and 4 are skipped, and 5 is
        // drawn, each line running the full height.
        const int n = (edge[i + 1] - '0') * 10 + (edge[i + 2] - '0');
        for (int k = 0; k < n; ++k, ++x)
            if (letter != 'B') painter.drawLine(x, 0, x, image.height() - 1);
    }
    return image;
}

QString EditorTextOf(const std::string& lineList) {
    QStringList lines;
    for (const std::string& line : SplitLineList(lineList))
        lines << QString::fromStdString(line);
    return lines.join('\n');
}

std::string LineListOf(const QString& editorText) {
    std::vector<std::string> lines;
    for (const QString& line : editorText.split('\n'))
        lines.push_back(line.toStdString());
    return JoinLineList(lines);
}

QString NumberText(double value) {
    return QString::fromStdString(FormatReal(value));
}

QLabel* BuddyLabel(const QString& caption, QWidget* control, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    return label;
}

void NameControls(std::initializer_list<std::pair<QWidget*, const char*>> controls) {
    for (const auto& [control, name] : controls)
        control->setObjectName(name);
}

void SetTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // The first control only starts the chain; fewer than two controls set nothing.
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

bool ExplainFocusedControl(QWidget* dialog, const QKeyEvent* event) {
    if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier) return false;
    if (QWidget* control = dialog->focusWidget(); control && !control->whatsThis().isEmpty())
        QWhatsThis::showText(control->mapToGlobal(control->rect().bottomLeft()),
                             control->whatsThis(), control);
    // True for any unmodified F1, whether or not there was text to show.
    return true;
}

void TurnPagesWithKeys(QTabWidget* pages) {
    const auto turn = [pages](int step) {
        const int count = pages->count();
        // Adding count keeps the sum non-negative when stepping back: with three pages, index 0
        // and step -1 gives (0 - 1 + 3) % 3 = 2, the last page.
        if (count > 0) pages->setCurrentIndex((pages->currentIndex() + step + count) % count);
    };
    // Parented to the tab widget's window, so the shortcut works wherever the focus is in that
    // window.
    auto* forward = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), pages->window());
    QObject::connect(forward, &QShortcut::activated, pages, [turn] { turn(1); });
    // One key each way: a key event that matches two shortcuts (the window
    // system reports Ctrl+Shift+Tab as Backtab with and without Shift)
    // activates neither. Qt finds Ctrl+Shift+Tab for a Backtab itself.
    auto* back = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), pages->window());
    QObject::connect(back, &QShortcut::activated, pages, [turn] { turn(-1); });
}

OkCancelRow MakeOkCancelRow(QDialog* dialog, const QString& okText) {
    auto* box = new QDialogButtonBox(dialog);
    // The captions are set here rather than taken from the standard
    // buttons, whose mnemonics would take letters the dialogs use.
    QPushButton* ok = box->addButton(okText, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton("Cancel", QDialogButtonBox::RejectRole);
    ok->setObjectName("btOkay");
    cancel->setObjectName("btCancel");
    ok->setDefault(true);
    // OK is left unconnected here; Cancel closes the dialog as Rejected.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {box, ok, cancel};
}
