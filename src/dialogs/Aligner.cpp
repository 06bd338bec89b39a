/*
 * Builds the floating alignment palette: four captioned rows of five icon buttons read from a
 * table, each sending its alignment tag to OnAlign, and a bottom row that AddCommandButton fills
 * with the main window's commands. Every hint is split at its bar into a tool tip and a status
 * tip, and status tips are passed on to the main window. The window's size is fixed to its size
 * hint, recomputed after each added button.
 */
#include "dialogs/Aligner.h"

#include "dialogs/ArrangeGlyphs.h"
#include "editing/Alignment.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// One palette button: the alignment tag it sends and its "short|long" hint.
struct PaletteButton {
    int tag;
    const char* hint;
};

// Four rows: object alignment across and down, page alignment across and
// down; each row ends with its spacing or distribution and grid commands.
const PaletteButton Rows[4][5] = {
    {{atObjectLeft, "Left Edge|Aligns the left edges with the reference object."},
     {atObjectCentreH, "Center|Centres the objects horizontally on the reference object."},
     {atObjectRight, "Right Edge|Aligns the right edges with the reference object."},
     {atTiledH,
      "Tiled Spacing|Places the objects one after another right of the reference object."},
     {atGroupedH, "Grouped Spacing|Lines the objects up at a gap right of the reference object."}},
    {{atObjectTop, "Top Edge|Aligns the top edges with the reference object."},
     {atObjectCentreV, "Center|Centres the objects vertically on the reference object."},
     {atObjectBottom, "Bottom Edge|Aligns the bottom edges with the reference object."},
     {atTiledV, "Tiled Spacing|Places the objects one below another under the reference object."},
     {atGroupedV, "Grouped Spacing|Lines the objects up at a gap below the reference object."}},
    {{atPageLeft, "Left Edge|Moves the selection to the left edge of the page."},
     {atPageCentreH, "Page Center|Centres each object horizontally on the page."},
     {atPageRight, "Right Edge|Moves the selection to the right edge of the page."},
     {atDistributeH, "Distribute|Spaces the objects evenly from left to right."},
     {atSnapH, "Snap to Grid|Moves each left edge onto the grid."}},
    {{atPageTop, "Top Edge|Moves the selection to the top edge of the page."},
     {atPageCentreV, "Page Center|Centres each object vertically on the page."},
     {atPageBottom, "Bottom Edge|Moves the selection to the bottom edge of the page."},
     {atDistributeV, "Distribute|Spaces the objects evenly from top to bottom."},
     {atSnapV, "Snap to Grid|Moves each top edge onto the grid."}},
};

const char* const RowCaptions[4] = {
    "Objects, across:", "Objects, down:", "Page, across:", "Page, down:"};

} // namespace

TAligner::TAligner(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool) {
    setWindowTitle("Alignment Options");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(RowCaptions[row], this), row, 0);
        for (int column = 0; column < 5; ++column) {
            const PaletteButton& b = Rows[row][column];
            auto* button = new QToolButton(this);
            const QString hint = b.hint;
            // section(0, 0) is the text before the first bar; section(1) is everything after it.
            button->setToolTip(hint.section('|', 0, 0));
            button->setStatusTip(hint.section('|', 1));
            button->setIcon(AlignGlyph(b.tag));
            button->setIconSize(QSize(20, 20));
            button->setAutoRaise(true);
            // The tag is also kept as the Tag property and in the object name, btAlign followed by
            // the tag's number.
            button->setProperty("Tag", b.tag);
            button->setObjectName(QString("btAlign%1").arg(b.tag));
            // No focus, so a click leaves the keyboard focus where it was.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this, [this, tag = b.tag] {
                // OnAlign may be unset; the click is then ignored.
                if (OnAlign) OnAlign(tag);
            });
            grid->addWidget(button, row, column + 1);
        }
    }
    commandRow = new QHBoxLayout;
    commandRow->setSpacing(2);
    // The stretch goes in first; AddCommandButton inserts before it, so command buttons line up
    // from the left.
    commandRow->addStretch(1);
    // Row 4, under the button rows, spanning the caption column and all five button columns.
    grid->addLayout(commandRow, 4, 0, 1, 6);
    setFixedSize(sizeHint());
}

QToolButton* TAligner::AddCommandButton(const QString& caption, const QString& name,
                                        const QString& hint, std::function<void()> command) {
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setObjectName(name);
    button->setToolTip(hint.section('|', 0, 0));
    button->setStatusTip(hint.section('|', 1));
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(40);
    connect(button, &QToolButton::clicked, this, [command = std::move(command)] { command(); });
    // count() - 1 is the stretch's index, so the new button goes just before it and after any
    // earlier ones.
    commandRow->insertWidget(commandRow->count() - 1, button);
    // The fixed size is recomputed so the palette grows to fit the new button.
    setFixedSize(sizeHint());
    return button;
}

void TAligner::closeEvent(QCloseEvent* event) {
    event->accept();
    // Accepted so the window closes; OnClosed then lets the owner react.
    if (OnClosed) OnClosed();
}

// The long part of a button's hint goes to the main window's status bar.
bool TAligner::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip && parentWidget()) {
        // Forwarded and consumed, so the main window shows the long hint and the palette handles
        // it no further.
        QCoreApplication::sendEvent(parentWidget(), event);
        return true;
    }
    return QWidget::event(event);
}
