#include "dialogs/InputBox.h"

#include "core/KeyFilters.h"
#include "core/Text.h"
#include "dialogs/DialogSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QValidator>

namespace {
constexpr int ClientWidth = 320;
constexpr int Margin = 16;

// Whatever reaches the field (a paste from the context menu, the middle
// button or a drop) must be text the keys could have typed.
class TypedTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        const std::string text = input.toStdString();
        return FilterPastedText("", text, true) == text ? Acceptable : Invalid;
    }
};
} // namespace

TInputBox::TInputBox(const QString& caption, const QString& message, QWidget* parent)
    : QDialog(parent), label(new QLabel(message, this)), edit(new QLineEdit(this)) {
    setWindowTitle(caption);
    setModal(true);
    NameControls({{label, "label"}, {edit, "edit"}});
    label->setWordWrap(true);
    edit->installEventFilter(this);
    edit->setValidator(new TypedTextValidator(edit));
    LayOut(message);
}

// The label grows by a line of text each time the message must be halved
// in width to fit, plus one line; the entry sits 16 pixels below it.
void TInputBox::LayOut(const QString& message) {
    const QFontMetrics metrics(label->font());
    const int labelWidth = ClientWidth - 2 * Margin;
    int textWidth = metrics.horizontalAdvance(message);
    int textHeight = metrics.height();
    int height = textHeight;
    while (textWidth > labelWidth) {
        textWidth /= 2;
        height *= 2;
    }
    label->setGeometry(Margin, Margin, labelWidth, height + textHeight);
    const int editHeight = edit->sizeHint().height();
    edit->setGeometry(Margin, label->geometry().bottom() + 1 + Margin, labelWidth, editHeight);
    setFixedSize(ClientWidth, label->height() + editHeight + 48);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TInputBox::Accept() {
    const std::string text = Trim(edit->text().toStdString());
    result = text.empty() ? std::nullopt : std::optional<std::string>(text);
    result ? accept() : reject();
}

// Ctrl+V and Shift+Insert paste what the key filter keeps of the clipboard
// text, into the field as it will be without the selection.
void TInputBox::PasteFiltered() {
    QString current = edit->text();
    if (edit->hasSelectedText())
        current.remove(edit->selectionStart(), edit->selectedText().size());
    const std::string pasted = QGuiApplication::clipboard()->text().toStdString();
    edit->insert(QString::fromStdString(FilterPastedText(current.toStdString(), pasted, true)));
}

bool TInputBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        PasteFiltered();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
        return false;
    default:
        break;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false; // copy, paste and the like
    const QString text = key->text();
    if (text.size() != 1) return true;
    const char ch = text.at(0).toLatin1();
    return EditKeyFilter(edit->text().toStdString(), ch, true) == 0;
}

std::optional<std::string> TInputBox::Ask(const std::string& caption, const std::string& message,
                                          QWidget* parent) {
    TInputBox box(QString::fromStdString(caption), QString::fromStdString(message), parent);
    box.exec();
    return box.Result();
}
