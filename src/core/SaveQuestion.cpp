/*
 * Asks the save-changes question through the installed function, or through the current user
 * port's Yes / No / Cancel question when none is set.
 */
#include "core/SaveQuestion.h"

namespace {

std::function<YesNoCancel(const std::string&)> asker;

} // namespace

YesNoCancel AskSaveChanges(const std::string& text) {
    return asker ? asker(text) : ConfirmYesNoCancel(text);
}

void SetSaveChangesQuestion(std::function<YesNoCancel(const std::string&)> ask) {
    asker = std::move(ask);
}
