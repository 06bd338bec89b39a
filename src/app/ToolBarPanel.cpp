/*
 * Builds the tool bar from the main menus' actions, so each button takes its action's text, tips
 * and enabled state, and shares its click with the menu item. The constructor records
 * `commandsAt`, the row index just after Save, so buttons added later through AddCommandButton
 * land between Save and Print in the order they are added. Clicks on the zoom level box and the
 * grid field are caught through the event filter and turned into the zoom menu popup and the
 * OnGridMouseDown call. SetZoomLabel and SetGridLabel only change the text those two fields show.
 */
#include "app/ToolBarPanel.h"

#include "app/MainMenus.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace {

// A 20 x 20 magnifier drawn at run time; the minus bar is always drawn, and the vertical stroke
// that turns it into a plus only for zoom in.
QIcon MagnifierIcon(bool zoomIn) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first so the filled lens drawn next covers its inner end.
    p.drawLine(12, 12, 18, 18);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.drawLine(QPointF(5, 8), QPointF(11, 8));
    if (zoomIn) p.drawLine(QPointF(8, 5), QPointF(8, 11));
    return QIcon(pixmap);
}

QIcon PrinterIcon() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 10, 7); // the sheet going in
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(1, 8, 18, 7); // the body
    p.setBrush(Qt::white);
    p.drawRect(5, 13, 10, 6); // the sheet coming out
    return QIcon(pixmap);
}

// The icon is set on the action, not the button, so the menu item shows it too; setDefaultAction
// then makes the button follow the action's enabled and checked state and trigger it on click.
QToolButton* Button(QWidget* parent, QAction* action, const QIcon& icon) {
    action->setIcon(icon);
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    return button;
}

QLabel* Caption(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    // The left margin of 8 keeps the caption apart from the widget before it in the row.
    label->setContentsMargins(8, 0, 2, 0);
    return label;
}

} // namespace

TToolBarPanel::TToolBarPanel(const TMainMenus& menus, QWidget* parent)
    : QFrame(parent), zoomPop(menus.ZoomPop) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    QStyle* s = style();
    tbOpen = Button(this, menus.mmOpen, s->standardIcon(QStyle::SP_DialogOpenButton));
    row->addWidget(tbOpen);
    row->addWidget(Button(this, menus.mmSave, s->standardIcon(QStyle::SP_DialogSaveButton)));
    // Open and Save are the first two widgets, so this is 2: the first command button goes right
    // after Save and ahead of Print.
    commandsAt = row->count();
    tbPrint = Button(this, menus.mmPrint, PrinterIcon());
    row->addWidget(tbPrint);
    // The preview button has no action, so its icon, raised look, size and tips are set here by
    // hand instead of through Button.
    tbOnePage = new QToolButton(this);
    tbOnePage->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    tbOnePage->setAutoRaise(true);
    tbOnePage->setIconSize(QSize(20, 20));
    tbOnePage->setToolTip("Page Preview");
    tbOnePage->setStatusTip("View one or more pages in preview mode.");
    row->addWidget(tbOnePage);
    row->addSpacing(8);
    tbPrevPage = Button(this, menus.mmPrevious, s->standardIcon(QStyle::SP_ArrowLeft));
    tbNextPage = Button(this, menus.mmNext, s->standardIcon(QStyle::SP_ArrowRight));
    tbPrevPage->setObjectName("tbPrevPage");
    tbNextPage->setObjectName("tbNextPage");
    row->addWidget(tbPrevPage);
    row->addWidget(tbNextPage);
    row->addSpacing(8);
    tbZoomIn = Button(this, menus.mmZoomIn, MagnifierIcon(true));
    tbZoomOut = Button(this, menus.mmZoomOut, MagnifierIcon(false));
    row->addWidget(tbZoomIn);
    row->addWidget(tbZoomOut);

    // The zoom level box: a click pops up the zoom menu below it.
    shpPageScale = new QFrame(this);
    shpPageScale->setFrameStyle(QFrame::Box | QFrame::Plain);
    shpPageScale->setToolTip("Zoom level");
    shpPageScale->setStatusTip("Click to choose a zoom level.");
    lblPageScale = new QLabel("100%", shpPageScale);
    lblPageScale->setAlignment(Qt::AlignCenter);
    auto* box = new QHBoxLayout(shpPageScale);
    box->setContentsMargins(4, 0, 4, 0);
    box->addWidget(lblPageScale);
    shpPageScale->setFixedWidth(56);
    // The label fills most of the box, so it is filtered as well; otherwise a click on the text
    // would not open the menu.
    shpPageScale->installEventFilter(this);
    lblPageScale->installEventFilter(this);
    row->addWidget(shpPageScale);

    // The grid field: a press pops up the grid choices below it.
    shpGrid = new QFrame(this);
    shpGrid->setToolTip("Grid");
    shpGrid->setStatusTip("Click to choose the grid spacing.");
    auto* gridRow = new QHBoxLayout(shpGrid);
    gridRow->setContentsMargins(0, 0, 4, 0);
    QLabel* tbGrid = Caption(shpGrid, "Grid:");
    lblGrid = new QLabel(shpGrid);
    gridRow->addWidget(tbGrid);
    gridRow->addWidget(lblGrid);
    for (QWidget* part : {static_cast<QWidget*>(shpGrid), static_cast<QWidget*>(tbGrid),
                          static_cast<QWidget*>(lblGrid)})
        part->installEventFilter(this);
    row->addWidget(shpGrid);
    row->addStretch(1);
}

bool TToolBarPanel::eventFilter(QObject* watched, QEvent* event) {
    // The grid reacts on the press and only while a handler is set; without one the press goes on
    // to the base filter. Parts are matched by being shpGrid or a direct child of it.
    if (OnGridMouseDown && event->type() == QEvent::MouseButtonPress &&
        (watched == shpGrid || watched->parent() == shpGrid)) {
        OnGridMouseDown();
        return true;
    }
    if ((watched == shpPageScale || watched == lblPageScale) &&
        event->type() == QEvent::MouseButtonRelease) {
        // The box's bottom-left corner is mapped to global coordinates so the menu opens just
        // below the box.
        zoomPop->popup(shpPageScale->mapToGlobal(shpPageScale->rect().bottomLeft()));
        // Returning true keeps the event from the watched widget itself.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TToolBarPanel::SetZoomLabel(const QString& text) {
    lblPageScale->setText(text);
}
void TToolBarPanel::SetGridLabel(const QString& text) {
    lblGrid->setText(text);
}

QToolButton* TToolBarPanel::AddCommandButton(QAction* action, const QIcon& icon,
                                             const QString& name, bool groupStart) {
    // Each insert moves `commandsAt` on by one. From 2, a first call with a gap puts the spacing
    // at 2 and the button at 3, leaving 4 for the next button.
    if (groupStart) row->insertSpacing(commandsAt++, 8);
    QToolButton* button = Button(this, action, icon);
    button->setObjectName(name);
    row->insertWidget(commandsAt++, button);
    return button;
}
QString TToolBarPanel::ZoomLabel() const {
    return lblPageScale->text();
}
int TToolBarPanel::NextPageRight() const {
    // QRect::right() is the last pixel column, so adding 1 gives the x just past the button in
    // panel coordinates.
    return tbNextPage->geometry().right() + 1;
}
