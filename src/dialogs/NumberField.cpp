/*
 * Makes a line edit accept only text that CanBecomeTypedMM allows, stores a name for messages in a
 * dynamic property, and reads the value back with ParseTypedMM using the same allowNegative flag,
 * which is recovered from the attached validator. NumbersValid checks fields in the order given
 * and stops at the first that does not parse: it names that field in a message, turns every
 * enclosing tab page to the front, and focuses the field with its text selected.
 */
#include "dialogs/NumberField.h"

#include "core/Parsing.h"
#include "core/UserPort.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QValidator>

namespace {

class NumberValidator final : public QValidator {
public:
    NumberValidator(QObject* parent, bool allowNegative)
        : QValidator(parent), allowNegative(allowNegative) {}

    State validate(QString& input, int&) const override {
        const std::string text = input.toStdString();
        // Text that can never become a number is refused outright; text that could become one but
        // does not parse yet is Intermediate, so the user can go on typing.
        if (!CanBecomeTypedMM(text, allowNegative)) return Invalid;
        return ParseTypedMM(text, allowNegative) ? Acceptable : Intermediate;
    }

    bool allowNegative;
};

const char* const NameProperty = "NumberFieldName";

bool AllowsNegative(const QLineEdit* edit) {
    const auto* validator = dynamic_cast<const NumberValidator*>(edit->validator());
    // An edit without a NumberValidator counts as not allowing a minus sign.
    return validator && validator->allowNegative;
}

// Turns every tab page on the way up from `control` to the front.
void BringForward(QWidget* control) {
    // For each widget from the control up, only the nearest QTabWidget above it is tried. indexOf
    // finds the widget only when it is that tab widget's own page, so nested tab widgets are each
    // turned as the walk reaches their page.
    for (QWidget* page = control; page; page = page->parentWidget())
        for (QWidget* above = page->parentWidget(); above; above = above->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(above)) {
                if (const int index = tabs->indexOf(page); index >= 0) tabs->setCurrentIndex(index);
                break;
            }
}

} // namespace

void MakeNumberField(QLineEdit* edit, const QString& name, int maxLength, bool allowNegative) {
    edit->setMaxLength(maxLength);
    // The validator is parented to the edit, so it goes away with it.
    edit->setValidator(new NumberValidator(edit, allowNegative));
    edit->setProperty(NameProperty, name);
}

QLineEdit* NewNumberField(QWidget* parent, const QString& name, int maxLength, bool allowNegative,
                          int width) {
    auto* edit = new QLineEdit(parent);
    MakeNumberField(edit, name, maxLength, allowNegative);
    edit->setFixedWidth(width);
    return edit;
}

std::optional<double> FieldNumber(const QLineEdit* edit) {
    return ParseTypedMM(edit->text().toStdString(), AllowsNegative(edit));
}

QString NotANumberMessage(const QString& name) {
    return name + " is not a valid number.";
}

bool NumbersValid(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* edit : fields) {
        if (FieldNumber(edit)) continue;
        InfoMessage(NotANumberMessage(edit->property(NameProperty).toString()).toStdString());
        BringForward(edit);
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}
