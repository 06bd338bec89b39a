/*
 * Keeps a line edit to digits through an event filter parented to the edit, and caps the edit's
 * length.
 */
#include "dialogs/DigitsOnly.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

class DigitsFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // These keys go on as usual. Arrows, Home and Delete are not among them and fall
            // through to be swallowed.
            return false;
        default:
            break;
        }
        const QString text = key->text();
        const bool digit = text.size() == 1 && text[0] >= '0' && text[0] <= '9' &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        return !digit; // swallowed unless a digit
    }
};

} // namespace

void AcceptDigitsOnly(QLineEdit* edit, int maxLength) {
    edit->setMaxLength(maxLength);
    edit->installEventFilter(new DigitsFilter(edit));
}
