/*
 * Builds the tool box's arrangement panel from Qt layouts and reports its clicks through three
 * callback fields, which stay null until the owner fills them and are checked on every click. The
 * constructor lays out six align buttons and eight nudge buttons around a framed nudge label,
 * fixes the panel's size and then keeps it at the foot of its parent by watching the parent's
 * resizes. The same event filter turns a click on the nudge field into a callback.
 */
#include "app/ArrangePanel.h"

#include "dialogs/ArrangeGlyphs.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each hint is a tool tip and a status tip joined by '|'; SmallButton splits them.
const char* const AlignHints[6] = {
    "Left Edge|Moves the selection to the left edge of the page.",
    "Page Center|Centres each object horizontally on the page.",
    "Right Edge|Moves the selection to the right edge of the page.",
    "Top Edge|Moves the selection to the top edge of the page.",
    "Page Center|Centres each object vertically on the page.",
    "Bottom Edge|Moves the selection to the bottom edge of the page.",
};

const char* const NudgeHints[8] = {
    "Up and Left|Nudges the selection up and to the left.",
    "Up|Nudges the selection up; with nothing selected, scrolls up (Shift: a page, Ctrl: to the "
    "top).",
    "Up and Right|Nudges the selection up and to the right.",
    "Left|Nudges the selection to the left; with nothing selected, scrolls left.",
    "Right|Nudges the selection to the right; with nothing selected, scrolls right.",
    "Down and Left|Nudges the selection down and to the left.",
    "Down|Nudges the selection down; with nothing selected, scrolls down (Shift: a page, Ctrl: to "
    "the end).",
    "Down and Right|Nudges the selection down and to the right.",
};

QToolButton* SmallButton(QWidget* parent, const QIcon& icon, const QString& hint,
                         const QString& name) {
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Field 0 is the text before the first bar; section('|', 1) takes everything after it, so a
    // status tip could itself hold bars.
    button->setToolTip(hint.section('|', 0, 0));
    button->setStatusTip(hint.section('|', 1));
    button->setObjectName(name);
    return button;
}

} // namespace

TArrangePanel::TArrangePanel(QWidget* parent) : QFrame(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(6);

    auto* align = new QGridLayout;
    align->setSpacing(1);
    // Tags 1 to 6 fill two rows of three: tag 5 goes to row (5-1)/3 = 1, column (5-1)%3 = 1.
    // OnAlign receives the same number that ends the button's name.
    for (int tag = 1; tag <= 6; ++tag) {
        QToolButton* button =
            SmallButton(this, AlignGlyph(tag), AlignHints[tag - 1], QString("tbAlign%1").arg(tag));
        connect(button, &QToolButton::clicked, this, [this, tag] {
            if (OnAlign) OnAlign(tag);
        });
        align->addWidget(button, (tag - 1) / 3, (tag - 1) % 3);
    }
    column->addLayout(align);

    // The nudge buttons stand around the nudge field in the direction they move.
    auto* nudge = new QGridLayout;
    nudge->setSpacing(1);
    // Row and column for nudge tags 1 to 8 in reading order around the centre cell (1, 1), which
    // the nudge field takes; tag 4 is left at (1, 0), tag 5 right at (1, 2).
    const int cells[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (int tag = 1; tag <= 8; ++tag) {
        QToolButton* button =
            SmallButton(this, NudgeGlyph(tag), NudgeHints[tag - 1], QString("Nud%1").arg(tag));
        connect(button, &QToolButton::clicked, this, [this, tag] {
            if (OnNudge) OnNudge(tag);
        });
        nudge->addWidget(button, cells[tag - 1][0], cells[tag - 1][1]);
    }
    shpNudge = new QFrame(this);
    shpNudge->setFrameStyle(QFrame::Box | QFrame::Plain);
    shpNudge->setToolTip("Nudge");
    shpNudge->setStatusTip("The nudge step in mm. Click to change it.");
    lblNudge = new QLabel(shpNudge);
    lblNudge->setAlignment(Qt::AlignCenter);
    auto* field = new QVBoxLayout(shpNudge);
    field->setContentsMargins(1, 1, 1, 1);
    field->addWidget(lblNudge);
    // Both the frame and the label inside it are watched, since the label covers most of the frame
    // and receives most clicks itself.
    shpNudge->installEventFilter(this);
    lblNudge->installEventFilter(this);
    nudge->addWidget(shpNudge, 1, 1);
    column->addLayout(nudge);
    // Fixed only once every button and the field are in the layouts, so the size covers them all;
    // PlaceInToolBox then relies on this width and height.
    setFixedSize(sizeHint());
    parent->installEventFilter(this);
    PlaceInToolBox();
}

void TArrangePanel::PlaceInToolBox() {
    const QWidget* box = parentWidget();
    // Centred across and 4 pixels above the box's foot, but never above its top: a 120 x 400 box
    // and a 100 x 150 panel give (10, 246).
    move((box->width() - width()) / 2, std::max(0, box->height() - height() - 4));
}

void TArrangePanel::SetNudgeLabel(const QString& text) {
    lblNudge->setText(text);
}

bool TArrangePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) PlaceInToolBox();
    if ((watched == shpNudge || watched == lblNudge) &&
        event->type() == QEvent::MouseButtonRelease) {
        if (OnNudgeFieldClicked) OnNudgeFieldClicked();
        // Returning true consumes the release, so neither watched widget handles it further.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
