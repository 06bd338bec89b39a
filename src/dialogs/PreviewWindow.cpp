/*
 * Base preview dialog that owns the page number entry, the cell area and the button panel, and
 * keeps Pages in step with the area. Navigation from keys, the entry and subclass buttons goes
 * through Step or ebPageEnter into PreviewPages. A successful move calls Changed, which refreshes
 * the entry, the subclass's buttons and the area. A subclass fills Panel(), then calls PlacePanel
 * to install the layout and SetGrid to set the cells. The area's NotReady flag is cleared on show
 * and held set while a resize is handled.
 */
#include "dialogs/PreviewWindow.h"

#include "core/UserPort.h"
#include "dialogs/DigitsOnly.h"
#include "document/AlbumState.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

TPreviewWindow::TPreviewWindow(QWidget* parent, bool gaps, int firstPage)
    : QDialog(parent), ebPage(new QLineEdit(this)), area(new TPreviewArea(this, gaps)),
      panel(new QHBoxLayout) {
    setModal(true);
    Pages.FirstPage = firstPage;
    // The page count is taken once, when the window is built.
    Pages.PageCount = Album.PageCount;
    ebPage->setObjectName("ebPage");
    AcceptDigitsOnly(ebPage, 4);
    ebPage->setFixedWidth(ebPage->fontMetrics().horizontalAdvance("00000") + 12);
    ebPage->setAlignment(Qt::AlignCenter);
    ebPage->setToolTip("Type a page number and press Enter");
    // Installed after the digit filter, so it sees the keys first.
    ebPage->installEventFilter(this);
    panel->setContentsMargins(4, 4, 4, 4);
}

int TPreviewWindow::ExecMaximised() {
    // Without a window manager maximising does nothing: take the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // exec blocks until the dialog closes and returns its result code.
    showMaximized();
    return exec();
}

void TPreviewWindow::PlacePanel(bool onTop) {
    // Giving the column the dialog as parent makes it the dialog's layout, which also places the
    // panel and the area in the dialog.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (onTop) column->addLayout(panel);
    // Stretch 1 gives the area all the spare height, so the panel keeps its natural height.
    column->addWidget(area, 1);
    if (!onTop) column->addLayout(panel);
}

void TPreviewWindow::SetGrid(int columns, int rows) {
    area->SetGrid(columns, rows);
    // Pages learns how many pages one screen holds: a 2 by 3 grid shows 6.
    Pages.Cells = columns * rows;
}

void TPreviewWindow::Changed() {
    // FirstPage counts from 0, so page 0 is shown to the user as "1".
    ebPage->setText(QString::number(Pages.FirstPage + 1));
    UpdateButtons();
    area->ShowFrom(Pages.FirstPage);
}

void TPreviewWindow::Step(bool (PreviewPages::*step)()) {
    BusyCursor busy;
    // The step returns true only when the first page moved, so pressing End on the last screen
    // redraws nothing.
    if ((Pages.*step)()) Changed();
}

void TPreviewWindow::ebPageEnter() {
    // When Typed refuses the text, the entry goes back to the first page shown.
    if (Pages.Typed(ebPage->text().toStdString()))
        Changed();
    else
        ebPage->setText(QString::number(Pages.FirstPage + 1));
}

bool TPreviewWindow::NavigationKey(int key) {
    switch (key) {
    case Qt::Key_PageDown:
        Step(&PreviewPages::NextPage);
        return true;
    case Qt::Key_PageUp:
        Step(&PreviewPages::PrevPage);
        return true;
    case Qt::Key_Home:
        Step(&PreviewPages::Home);
        return true;
    case Qt::Key_End:
        Step(&PreviewPages::End);
        return true;
    default:
        return false;
    }
}

void TPreviewWindow::keyPressEvent(QKeyEvent* event) {
    // Other keys, such as Esc, keep the default dialog handling.
    if (!NavigationKey(event->key())) QDialog::keyPressEvent(event);
}

bool TPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ebPage && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is taken here before the dialog would pass it to a default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ebPageEnter();
            return true;
        }
        // Navigation keys also work while the entry has focus, and consuming them stops Home and
        // End from moving the entry's cursor.
        if (NavigationKey(key)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TPreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Drawing is allowed only once the window is shown, and Changed then fills the entry and
    // buttons and draws the first pages.
    area->NotReady = false;
    Changed();
}

void TPreviewWindow::resizeEvent(QResizeEvent* event) {
    area->NotReady = true;
    QDialog::resizeEvent(event);
    // After the resize, drawing stays blocked while the window is hidden.
    area->NotReady = !isVisible();
}
