/*
 * A Qt widget that draws nothing itself: its paint hands a painter and the region to repaint to
 * OnPaint, and its mouse and leave events go to the matching callbacks, each skipped while unset.
 */
#include "app/PageAreaWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TPageAreaWidget::TPageAreaWidget(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted by the page view; nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking makes OnMouseMove fire while no button is held, so the pointer can be followed over
    // the page.
    setMouseTracking(true);
}

void TPageAreaWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (OnPaint) OnPaint(painter, event->region());
}

void TPageAreaWidget::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(event);
}

void TPageAreaWidget::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event);
}

void TPageAreaWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) OnMouseUp(event);
}

void TPageAreaWidget::leaveEvent(QEvent*) {
    if (OnLeave) OnLeave();
}
