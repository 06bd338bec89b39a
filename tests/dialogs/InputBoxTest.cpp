/*
 * Tests the numeric input box. Typed and pasted text keeps only digits and one full stop, and the
 * label grows with the message and sets the box's height. Enter with text returns that text, while
 * Escape or an empty entry returns nothing.
 */
#include "dialogs/InputBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void Type(QLineEdit* edit, int key, const QString& text = {}) {
    // Only a press is sent, straight to the field, so the field needs no focus and the key is
    // handled before sendEvent returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
}

QLineEdit* Entry(const TInputBox& box) {
    return box.findChild<QLineEdit*>("edit");
}

void TypeText(QLineEdit* edit, const QString& text) {
    for (QChar c : text)
        Type(edit, c.unicode(), QString(c));
}

TEST(InputBox, TakesOnlyDigitsAndOneFullStop) {
    TInputBox box("Custom Page Scale", "Please enter a value between 25 and 300 percent");
    // The letters, the minus and the second full stop are dropped.
    TypeText(Entry(box), "1a2.-5.x");
    EXPECT_EQ(Entry(box)->text(), "12.5");
}

// Go to page, truncate, grid and nudge read the field as a number: a paste
// goes through the key filter's rule as well.
TEST(InputBox, PastedTextKeepsOnlyWhatTheKeysCouldType) {
    TInputBox box("Go to a page", "Page?");
    // The keyboard paste drops the minus, the comma, the letter and the second full stop, keeping
    // 12.57.
    QGuiApplication::clipboard()->setText("-1,2.5x.7");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
    QApplication::sendEvent(Entry(box), &paste);
    EXPECT_EQ(Entry(box)->text(), "12.57");
    Entry(box)->selectAll();
    QGuiApplication::clipboard()->setText("3.25");
    QApplication::sendEvent(Entry(box), &paste); // the selection goes with its full stop
    EXPECT_EQ(Entry(box)->text(), "3.25");
    Entry(box)->clear();
    QGuiApplication::clipboard()->setText("a-5"); // the context menu's paste
    // Through paste(), text that holds any character the keys would drop is refused whole: a-5
    // leaves the field empty rather than giving 5.
    Entry(box)->paste();
    EXPECT_EQ(Entry(box)->text(), "");
    QGuiApplication::clipboard()->setText("45");
    Entry(box)->paste();
    EXPECT_EQ(Entry(box)->text(), "45");
}

TEST(InputBox, TheLabelGrowsByALineForEveryHalvingOfTheMessage) {
    TInputBox shortBox("Go to a page", "Page?");
    TInputBox longBox("Go to a page", QString(400, 'W'));
    const QLabel* shortLabel = shortBox.findChild<QLabel*>();
    const QLabel* longLabel = longBox.findChild<QLabel*>();
    const int line = QFontMetrics(shortLabel->font()).height();
    EXPECT_EQ(shortLabel->geometry().topLeft(), QPoint(16, 16));
    EXPECT_EQ(shortLabel->height(), 2 * line);
    EXPECT_GE(longLabel->height(), 5 * line); // 2^k lines and one more
    EXPECT_EQ((longLabel->height() - line) % line, 0);
    // The 48 is three 16-pixel gaps: one above the label, one between the label and the field, and
    // the remaining 16 below.
    EXPECT_EQ(longBox.height(), longLabel->height() + Entry(longBox)->height() + 48);
    // QRect::bottom is the label's last row, one above its lower edge, hence the + 1 before the
    // 16-pixel gap.
    EXPECT_EQ(Entry(longBox)->geometry().top(), longLabel->geometry().bottom() + 1 + 16);
}

TEST(InputBox, EnterGivesTheTrimmedTextAndEscapeNothing) {
    struct Case {
        QString typed;
        int closingKey;
        std::optional<std::string> result;
    } cases[] = {
        {"25.5", Qt::Key_Return, "25.5"},
        {"", Qt::Key_Return, std::nullopt}, // empty: not OK
        {"300", Qt::Key_Escape, std::nullopt},
    };
    for (const auto& c : cases) {
        TInputBox box("Custom Page Scale", "Please enter a value between 25 and 300 percent");
        // exec blocks in its own event loop, so the typing is queued to run once that loop has
        // started.
        QTimer::singleShot(0, &box, [&] {
            TypeText(Entry(box), c.typed);
            Type(Entry(box), c.closingKey);
        });
        box.exec();
        EXPECT_EQ(box.Result(), c.result) << c.typed.toStdString();
    }
}

} // namespace
