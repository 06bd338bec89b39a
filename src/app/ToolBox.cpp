/*
 * Lays out the placement tool buttons on a fixed grid of four columns, centred in the panel, one
 * button per KindTools entry, with the two object-set buttons on the row below. A click on a tool
 * reports its Tag through OnTool, and a click on a set button reports 0 or 1 through OnObjectSet.
 * ShowTool sets the checked state from the current mode, and Bottom tells where the space below
 * the buttons starts.
 */
#include "app/ToolBox.h"

#include "app/KindEntries.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr int ButtonSize = 26;
constexpr int Gap = 2;
constexpr int Top = 6;

// The glyph of a button: its figure in black on a clear ground.
QIcon Glyph(void (*figure)(QPainter&)) {
    // The glyph is 18 x 18, inside the 26-pixel button.
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1.5));
    figure(p);
    return QIcon(pixmap);
}

// The object-set buttons: a row and a column of mounts.
void RowGlyph(QPainter& p) {
    // Three 4 x 6 boxes at x 1, 7 and 13, each 2 pixels apart.
    for (int i = 0; i < 3; ++i)
        p.drawRect(1 + 6 * i, 6, 4, 6);
}

void ColumnGlyph(QPainter& p) {
    for (int i = 0; i < 3; ++i)
        p.drawRect(6, 1 + 6 * i, 6, 4);
}

QToolButton* Button(QWidget* panel, void (*figure)(QPainter&), const QString& hint, int column,
                    int row) {
    auto* button = new QToolButton(panel);
    button->setIcon(Glyph(figure));
    button->setAutoRaise(true);
    // The hint holds "tip|status text". Without a '|' the front and the back are the same string,
    // so both tips get the whole text.
    const auto parts = hint.split('|');
    button->setToolTip(parts.front());
    button->setStatusTip(parts.back());
    // The grid is 4 × 26 + 3 × 2 = 110 pixels wide, centred in the panel's width at the time of
    // the call. A 150-pixel panel gives a left edge of 20.
    const int left = (panel->width() - 4 * ButtonSize - 3 * Gap) / 2;
    button->setGeometry(left + column * (ButtonSize + Gap), Top + row * (ButtonSize + Gap),
                        ButtonSize, ButtonSize);
    return button;
}

} // namespace

TToolBox::TToolBox(QWidget* panel) : QObject(panel) {
    for (const KindTool& tool : KindTools()) {
        const int tag = tool.Tag;
        // The Tag gives the place: Tag 5 goes to column 1, row 1.
        QToolButton* button = Button(panel, tool.Glyph, tool.Hint, tag % 4, tag / 4);
        button->setCheckable(true);
        Tools[static_cast<size_t>(tag)] = button;
        connect(button, &QToolButton::clicked, this, [this, tag] {
            if (OnTool) OnTool(tag);
        });
    }
    // The object-set buttons take the row below the tools.
    const int setRow = (KindToolCount + 3) / 4;
    tbHSet =
        Button(panel, RowGlyph,
               "Horizontal Set|Places a row of presized shapes with the next click.", 0, setRow);
    tbVSet =
        Button(panel, ColumnGlyph,
               "Vertical Set|Places a column of presized shapes with the next click.", 1, setRow);
    connect(tbHSet, &QToolButton::clicked, this, [this] {
        if (OnObjectSet) OnObjectSet(0);
    });
    connect(tbVSet, &QToolButton::clicked, this, [this] {
        if (OnObjectSet) OnObjectSet(1);
    });
}

int TToolBox::Bottom() const {
    // geometry().bottom() is the last pixel row, so adding 1 is the first free row below the set
    // buttons.
    return tbHSet->geometry().bottom() + 1;
}

void TToolBox::ShowTool(int toolMode, bool verticalLine) {
    // When ToolFor finds no tool for the mode, no entry matches and every button ends up
    // unchecked.
    const KindTool* armed = ToolFor(toolMode, verticalLine);
    for (const KindTool& tool : KindTools())
        Tools[static_cast<size_t>(tool.Tag)]->setChecked(&tool == armed);
}
