#pragma once

#include "core/UserPort.h"

#include <functional>
#include <string>

// The question before changes would be lost ("Save changes to ALBUM?"),
// answered Save (Yes), Don't Save (No) or Cancel. The window program asks
// it with those buttons; elsewhere (the tests among them) it is the user
// port's Yes / No / Cancel question.
YesNoCancel AskSaveChanges(const std::string& text);
// Installs how the question is asked; nullptr goes back to the user port.
void SetSaveChangesQuestion(std::function<YesNoCancel(const std::string&)> ask);
