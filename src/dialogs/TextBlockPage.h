#pragma once

#include <QString>
#include <array>

class QLabel;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls that edit a shape's text blocks: which block, its lines, its
// font and colour, and its alignment. The shape dialog and the preferences
// lay them out alike; each dialog keeps the pointers and wires them itself.
struct TTextBlockPage {
    QWidget* Page = nullptr;
    std::array<QRadioButton*, 4> rbBlock{}; // rbAbove, rbBelow, rbInside, rbOver; Tag 0-3
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* lblFont = nullptr;
    QPushButton* btFont = nullptr;
    QPushButton* btColor = nullptr;
    QRadioButton* rbLJ = nullptr;
    QRadioButton* rbCJ = nullptr;
    QRadioButton* rbRJ = nullptr;
};

// Lays the controls out on `page` in tab order, each named after its member
// (rbBlock as noted). `memoCaption` labels the memo (with its mnemonic);
// `memoKeys` sees the memo's keys, for Ctrl+E.
TTextBlockPage BuildTextBlockPage(QWidget* page, const QString& memoCaption, int fontLabelWidth,
                                  QObject* memoKeys);
