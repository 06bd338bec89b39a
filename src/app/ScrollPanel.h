#pragma once

#include "app/ViewLayout.h"

#include <QWidget>

class QToolButton;

// A scroll panel: step, page and home buttons at both ends and a plain free
// area between them. A press on a step or page button scrolls and starts
// the auto-repeat, which goes on until the mouse button is released, also
// while the pointer is off the button; a press on the free area pages
// toward the half of the panel it was on; the home buttons act on a click.
class TScrollPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonSize = 17;
    TScrollPanel(Qt::Orientation orientation, QWidget* parent);

signals:
    void StepPressed(ScrollCommand command); // scroll once and start repeating
    void HomeClicked(ScrollCommand command);
    void Released(); // stop repeating

protected:
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    // Press and release of the step buttons themselves: a button's own
    // pressed and released signals also come when the pointer slides off
    // and back on while the mouse button is held.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* AddButton(const QString& glyph, const QString& tip, ScrollCommand command,
                           bool home);

    Qt::Orientation orientation;
    QToolButton* buttons[6]; // first three at the start, last three at the end
    ScrollCommand commands[6];
};
