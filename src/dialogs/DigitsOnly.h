#pragma once

#include <QObject>

class QLineEdit;

// Lets an entry field take only digits and backspace, up to `maxLength`
// characters; Enter and Escape still reach the window, every other key is
// swallowed.
void AcceptDigitsOnly(QLineEdit* edit, int maxLength);
