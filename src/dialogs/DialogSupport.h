#pragma once

#include "core/Color.h"

#include <QImage>
#include <QString>
#include <initializer_list>
#include <string>
#include <utility>

class QDialog;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

// Small pieces that the property, page and preference dialogs share.

QColor ToQColor(ColorRef color);

// An edit or combo box whose value the user changed shows it in the
// settings' change colour; loading a dialog puts every value back to black.
void MarkChanged(QWidget* control);
void MarkUnchanged(QWidget* control);

// A font as the dialogs describe it: "Arial 10 pt Bold Italic".
QString DescribeFont(const std::string& name, int size, const std::string& style);
// Style letters from the three effects: 'B', 'I', 'U' or 'N' in each place.
std::string StyleLetters(bool bold, bool italic, bool underline);

// The 75 x 25 sample of a border or line style: the fill, and the edge code
// read in groups of a letter and a two-digit count; 'B' skips that many
// pixel columns, any other letter draws that many one-pixel lines.
QImage EdgePreview(const std::string& edge, ColorRef ink, ColorRef fill);

// A multi-line text between its stored form and an editor: the lines
// without their brackets, and back with every line trimmed and trailing
// blank lines dropped.
QString EditorTextOf(const std::string& lineList);
std::string LineListOf(const QString& editorText);

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages of `pages` wherever the focus
// is (a combo box or a memo would otherwise keep the keys).
void TurnPagesWithKeys(QTabWidget* pages);

// A caption whose mnemonic moves the focus to `control`.
QLabel* BuddyLabel(const QString& caption, QWidget* control, QWidget* parent);

// Names each control (after the dialog's member that holds it), so that
// tests and accessibility tools find it by name.
void NameControls(std::initializer_list<std::pair<QWidget*, const char*>> controls);

// Tab order along the controls as listed.
void SetTabOrder(std::initializer_list<QWidget*> controls);

// The number in the form the dialogs show it ("25.4", "5").
QString NumberText(double value);

// F1 in a dialog explains the control with the focus (its What's This
// text). True when the key was taken.
bool ExplainFocusedControl(QWidget* dialog, const QKeyEvent* event);

// The OK and Cancel row at the foot of a dialog. OK, captioned `okText`, is
// the default button (Enter) and is left to the dialog to connect, since
// most check their fields first; Cancel rejects the dialog, as Esc does.
// The buttons are named "btOkay" and "btCancel".
struct OkCancelRow {
    QWidget* Box; // the row to lay out: a QDialogButtonBox
    QPushButton* Ok;
    QPushButton* Cancel;
};
OkCancelRow MakeOkCancelRow(QDialog* dialog, const QString& okText = "OK");
