/*
 * Restricts a line edit to the keys of a decimal number through an event filter parented to the
 * edit, so it goes when the edit does, and caps the edit's length.
 */
#include "dialogs/DecimalEdit.h"

#include "core/KeyFilters.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

class DecimalFilter final : public QObject {
public:
    DecimalFilter(QObject* parent, bool allowNegative) : QObject(parent), allowNegative(allowNegative) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning false lets the event on to the edit, so shortcuts and accelerators still reach
        // it.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QString text = key->text();
        // Keys without a character of their own (arrows, Home, Delete,
        // Tab, Enter, Escape) do what they always do.
        if (text.isEmpty() || !text.at(0).isPrint() || key->key() == Qt::Key_Delete) return false;
        if (text.size() != 1) return true;
        // A zero from the key filter means the character is refused, and returning true swallows
        // it.
        return DecimalKeyFilter(text.at(0).toLatin1(), allowNegative) == 0;
    }

private:
    bool allowNegative;
};

} // namespace

void AcceptDecimalKeys(QLineEdit* edit, int maxLength, bool allowNegative) {
    edit->setMaxLength(maxLength);
    edit->installEventFilter(new DecimalFilter(edit, allowNegative));
}
