#include "app/ScrollPanel.h"

#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QToolButton>

TScrollPanel::TScrollPanel(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation(orientation) {
    using C = ScrollCommand;
    const bool h = orientation == Qt::Horizontal;
    buttons[0] = AddButton(h ? "\u25C2" : "\u25B4", h ? "Scroll left" : "Scroll up", h ? C::Left : C::Up, false);
    buttons[1] = AddButton(h ? "\u00AB" : "\u02C4", h ? "Page left" : "Page up", h ? C::PageLeft : C::PageUp, false);
    buttons[2] = AddButton(h ? "\u21E4" : "\u21E1", h ? "To the left edge" : "To the top", h ? C::HomeLeft : C::HomeUp, true);
    buttons[3] = AddButton(h ? "\u21E5" : "\u21E3", h ? "To the right edge" : "To the bottom", h ? C::HomeRight : C::HomeDown, true);
    buttons[4] = AddButton(h ? "\u00BB" : "\u02C5", h ? "Page right" : "Page down", h ? C::PageRight : C::PageDown, false);
    buttons[5] = AddButton(h ? "\u25B8" : "\u25BE", h ? "Scroll right" : "Scroll down", h ? C::Right : C::Down, false);
}

QToolButton* TScrollPanel::AddButton(const QString& glyph, const QString& tip, ScrollCommand command, bool home) {
    auto* button = new QToolButton(this);
    button->setText(glyph);
    button->setToolTip(tip);
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setAutoRaise(false);
    if (home) {
        connect(button, &QToolButton::clicked, this, [this, command] { emit HomeClicked(command); });
    } else {
        connect(button, &QToolButton::pressed, this, [this, command] { emit StepPressed(command); });
        connect(button, &QToolButton::released, this, &TScrollPanel::Released);
    }
    return button;
}

void TScrollPanel::SetView(double pageMM, double originMM, double visibleMM) {
    page = pageMM > 0 ? pageMM : 1;
    origin = originMM;
    visible = visibleMM;
    update();
}

QRect TScrollPanel::FreeArea() const {
    if (orientation == Qt::Horizontal) return QRect(3 * ButtonSize, 0, width() - 6 * ButtonSize, height());
    return QRect(0, 3 * ButtonSize, width(), height() - 6 * ButtonSize);
}

void TScrollPanel::resizeEvent(QResizeEvent*) {
    for (int i = 0; i < 6; ++i) {
        const int at = i < 3 ? i * ButtonSize : (orientation == Qt::Horizontal ? width() : height()) - (6 - i) * ButtonSize;
        orientation == Qt::Horizontal ? buttons[i]->move(at, 0) : buttons[i]->move(0, at);
    }
}

void TScrollPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect free = FreeArea();
    p.fillRect(rect(), palette().color(QPalette::Mid));
    if (free.isEmpty()) return;
    // The part in view as a raised bar within the free area.
    const bool h = orientation == Qt::Horizontal;
    const int length = h ? free.width() : free.height();
    const int start = static_cast<int>(length * origin / page);
    const int size = std::max(6, static_cast<int>(length * std::min(1.0, visible / page)));
    const QRect bar = h ? QRect(free.left() + start, 2, std::min(size, length - start), height() - 4)
                        : QRect(2, free.top() + start, width() - 4, std::min(size, length - start));
    p.fillRect(bar, palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(bar.adjusted(0, 0, -1, -1));
}

void TScrollPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool h = orientation == Qt::Horizontal;
    const bool before = h ? event->position().x() < width() / 2 : event->position().y() < height() / 2;
    using C = ScrollCommand;
    emit StepPressed(h ? (before ? C::PageLeft : C::PageRight) : (before ? C::PageUp : C::PageDown));
}

void TScrollPanel::mouseReleaseEvent(QMouseEvent*) { emit Released(); }
