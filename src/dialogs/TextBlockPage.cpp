/*
 * Builds the shared text-block controls on a caller's page and returns them as a TTextBlockPage of
 * pointers. Every widget is parented to the page or to one of its group boxes, so Qt owns them;
 * the caller keeps the pointers and connects the signals itself. Tab order and object names are
 * set here, so each dialog that uses the page sees the same ones.
 */
#include "dialogs/TextBlockPage.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/FontColorControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTextBlockPage BuildTextBlockPage(QWidget* page, const QString& memoCaption, int fontLabelWidth,
                                  QObject* memoKeys) {
    TTextBlockPage c;
    c.Page = page;
    auto* blocks = new QGroupBox("Text Block", page);
    auto* blockRow = new QHBoxLayout(blocks);
    const char* captions[4] = {"&Above Border", "&Below Border", "&Inside Object", "&Over Image"};
    for (int i = 0; i < 4; ++i) {
        // A reference into the array, so assigning the new button fills c.rbBlock in place; the
        // Tag property, 0 to 3, matches the index so that one shared click handler can tell which
        // block was chosen.
        QRadioButton*& block = c.rbBlock[static_cast<size_t>(i)];
        block = new QRadioButton(captions[i], blocks);
        block->setProperty("Tag", i);
        blockRow->addWidget(block);
    }
    c.Memo1 = new QPlainTextEdit(page);
    c.Memo1->setTabChangesFocus(true);
    c.Memo1->setToolTip("Ctrl+E: edit in a larger window");
    // The filter object receives the memo's key presses before the memo does, which is how Ctrl+E
    // reaches the dialog that owns the page.
    c.Memo1->installEventFilter(memoKeys);
    c.lblFont = NewFontLabel(page, fontLabelWidth);
    c.btFont = new QPushButton("&Font...", page);
    c.btColor = new QPushButton("&Color...", page);
    auto* align = new QGroupBox("Alignment", page);
    auto* alignRow = new QHBoxLayout(align);
    c.rbLJ = new QRadioButton("&Left Justified", align);
    c.rbCJ = new QRadioButton("C&entered", align);
    c.rbRJ = new QRadioButton("&Right Justified", align);
    for (QRadioButton* rb : {c.rbLJ, c.rbCJ, c.rbRJ})
        alignRow->addWidget(rb);

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel("Font:", page));
    fontRow->addWidget(c.lblFont, 1);
    fontRow->addWidget(c.btFont);
    fontRow->addWidget(c.btColor);
    // Passing page to the layout installs it on the page; the memo gets stretch 1, so extra height
    // goes to it and not to the rows around it.
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(blocks);
    layout->addWidget(BuddyLabel(memoCaption, c.Memo1, page));
    layout->addWidget(c.Memo1, 1);
    layout->addLayout(fontRow);
    layout->addWidget(align);
    SetTabOrder({c.rbBlock[0], c.rbBlock[1], c.rbBlock[2], c.rbBlock[3], c.Memo1, c.btFont,
                 c.btColor, c.rbLJ, c.rbCJ, c.rbRJ});
    NameControls({{c.rbBlock[0], "rbAbove"},
                  {c.rbBlock[1], "rbBelow"},
                  {c.rbBlock[2], "rbInside"},
                  {c.rbBlock[3], "rbOver"},
                  {c.Memo1, "Memo1"},
                  {c.lblFont, "lblFont"},
                  {c.btFont, "btFont"},
                  {c.btColor, "btColor"},
                  {c.rbLJ, "rbLJ"},
                  {c.rbCJ, "rbCJ"},
                  {c.rbRJ, "rbRJ"}});
    return c;
}
