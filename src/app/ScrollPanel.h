#pragma once

#include "app/ViewLayout.h"

#include <QWidget>

class QToolButton;

// A scroll panel: step, page and home buttons at both ends and a free area
// between them. A press on a step or page button scrolls and starts the
// auto-repeat; a press on the free area pages toward the side it was on;
// the home buttons act on a click. The free area also shows which part of
// the page is in view.
class TScrollPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonSize = 17;
    TScrollPanel(Qt::Orientation orientation, QWidget* parent);

    // The part of the page in view, for the position indicator.
    void SetView(double pageMM, double originMM, double visibleMM);

signals:
    void StepPressed(ScrollCommand command);  // scroll once and start repeating
    void HomeClicked(ScrollCommand command);
    void Released();  // stop repeating

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QToolButton* AddButton(const QString& glyph, const QString& tip, ScrollCommand command, bool home);
    QRect FreeArea() const;

    Qt::Orientation orientation;
    QToolButton* buttons[6];  // first three at the start, last three at the end
    double page = 1, origin = 0, visible = 1;
};
