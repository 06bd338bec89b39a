/*
 * Builds a scroll strip with three buttons at the start and three at the end, where the empty
 * middle pages toward the half that is clicked. The two home buttons emit HomeClicked on click.
 * The four step buttons go through the event filter, emitting StepPressed on a left press and
 * Released on release, so the receiver knows how long they are held.
 */
#include "app/ScrollPanel.h"

#include <QMouseEvent>
#include <QToolButton>

TScrollPanel::TScrollPanel(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation(orientation) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Mid);
    using C = ScrollCommand;
    const bool h = orientation == Qt::Horizontal;
    const struct {
        QString glyph, tip;
        ScrollCommand command;
        bool home;
    } parts[6] = {
        {h ? "\u25C2" : "\u25B4", h ? "Scroll left" : "Scroll up", h ? C::Left : C::Up, false},
        {h ? "\u00AB" : "\u02C4", h ? "Page left" : "Page up", h ? C::PageLeft : C::PageUp, false},
        {h ? "\u21E4" : "\u21E1", h ? "To the left edge" : "To the top",
         h ? C::HomeLeft : C::HomeUp, true},
        {h ? "\u21E5" : "\u21E3", h ? "To the right edge" : "To the bottom",
         h ? C::HomeRight : C::HomeDown, true},
        {h ? "\u00BB" : "\u02C5", h ? "Page right" : "Page down", h ? C::PageRight : C::PageDown,
         false},
        {h ? "\u25B8" : "\u25BE", h ? "Scroll right" : "Scroll down", h ? C::Right : C::Down,
         false},
    };
    for (int i = 0; i < 6; ++i) {
        // commands matches buttons index for index, and eventFilter relies on this to find a
        // watched button's command.
        commands[i] = parts[i].command;
        buttons[i] = AddButton(parts[i].glyph, parts[i].tip, parts[i].command, parts[i].home);
    }
}

QToolButton* TScrollPanel::AddButton(const QString& glyph, const QString& tip,
                                     ScrollCommand command, bool home) {
    auto* button = new QToolButton(this);
    button->setText(glyph);
    button->setToolTip(tip);
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setAutoRaise(false);
    if (home)
        connect(button, &QToolButton::clicked, this,
                [this, command] { emit HomeClicked(command); });
    else
        button->installEventFilter(this);
    return button;
}

bool TScrollPanel::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    for (int i = 0; i < 6; ++i) {
        if (watched != buttons[i]) continue;
        if (type == QEvent::MouseButtonPress)
            emit StepPressed(commands[i]);
        else
            emit Released();
    }
    return false; // the button still shows itself pressed
}

void TScrollPanel::resizeEvent(QResizeEvent*) {
    for (int i = 0; i < 6; ++i) {
        // The first three are placed from the start edge and the last three against the far edge:
        // button 3 at length - 3*ButtonSize, button 5 at length - ButtonSize.
        const int at =
            i < 3 ? i * ButtonSize
                  : (orientation == Qt::Horizontal ? width() : height()) - (6 - i) * ButtonSize;
        orientation == Qt::Horizontal ? buttons[i]->move(at, 0) : buttons[i]->move(0, at);
    }
}

void TScrollPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool h = orientation == Qt::Horizontal;
    // The half is split at the panel's middle: a click at x 40 on a panel 200 wide pages left.
    const bool before =
        h ? event->position().x() < width() / 2 : event->position().y() < height() / 2;
    using C = ScrollCommand;
    emit StepPressed(h ? (before ? C::PageLeft : C::PageRight)
                       : (before ? C::PageUp : C::PageDown));
}

void TScrollPanel::mouseReleaseEvent(QMouseEvent*) {
    emit Released();
}
