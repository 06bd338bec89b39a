/*
 * Builds the preview's button row on the inherited panel, sets the grid from the mode and wires
 * the page area. A single click writes the picked page's one-based number into lblSel; a double
 * click, or a release on that label, turns it into the zero-based SelectedPage and accepts. Run
 * brackets the modal window with a PreviewSession, so the editor's current page is restored and
 * reloaded only after the window is gone. Left and Right step by whole sets, and other keys go to
 * the base window.
 */
#include "dialogs/PagePreview.h"

#include "config/Settings.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/NumberOfImages.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    // Not auto-default, so a focused button does not become the dialog's default button and take
    // the Return key.
    button->setAutoDefault(false);
    return button;
}

} // namespace

PreviewSession::PreviewSession() : page(Album.CurrentPage) {}

PreviewSession::~PreviewSession() {
    // When the preview left the current page alone, nothing is reloaded.
    if (Album.CurrentPage == page) return;
    Album.CurrentPage = page;
    LoadPage();
}

TPrevu::TPrevu(QWidget* parent, int mode, int firstPage)
    : TPreviewWindow(parent, true, firstPage), PreviewMode(mode), lblSel(new QLabel(this)),
      Sizer(Button("Rows && Columns", this)), btPrevS(Button("P&rev Set", this)),
      btNextS(Button("Next &Set", this)), btPrevP(Button("&Prev Page", this)),
      btNextP(Button("&Next Page", this)), btExit(Button("E&xit", this)) {
    auto* selCaption = new QLabel("Go to page:", this);
    lblSel->setMinimumWidth(lblSel->fontMetrics().horizontalAdvance("0000") + 8);
    lblSel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblSel->setCursor(Qt::PointingHandCursor);
    lblSel->setToolTip("Click the page picked to go there");
    lblSel->installEventFilter(this);
    NameControls({{lblSel, "lblSel"},
                  {Sizer, "Sizer"},
                  {btPrevS, "btPrevS"},
                  {btNextS, "btNextS"},
                  {btPrevP, "btPrevP"},
                  {btNextP, "btNextP"},
                  {btExit, "btExit"}});
    QBoxLayout* row = Panel();
    row->addStretch(1);
    row->addWidget(btPrevS);
    row->addWidget(btPrevP);
    row->addWidget(ebPage);
    row->addWidget(btNextP);
    row->addWidget(btNextS);
    row->addSpacing(24);
    row->addWidget(selCaption);
    row->addWidget(lblSel);
    row->addSpacing(24);
    row->addWidget(Sizer);
    row->addWidget(btExit);
    row->addStretch(1);
    PlacePanel(false);
    Sizer->setVisible(mode == 2);

    // Mode 2 takes its grid from the settings, mode 1 shows two pages across, and any other mode
    // shows a single page.
    if (mode == 2)
        SetGrid(Settings.PreviewX, Settings.PreviewY);
    else
        SetGrid(mode == 1 ? 2 : 1, 1);

    Area()->OnPress = [this](int x, int y) { FormMouseDown(x, y); };
    Area()->OnDoubleClick = [this] { FormDblClick(); };
    connect(btPrevS, &QPushButton::clicked, this, [this] { Step(&PreviewPages::PrevSet); });
    connect(btNextS, &QPushButton::clicked, this, [this] { Step(&PreviewPages::NextSet); });
    connect(btPrevP, &QPushButton::clicked, this, [this] { Step(&PreviewPages::PrevPage); });
    connect(btNextP, &QPushButton::clicked, this, [this] { Step(&PreviewPages::NextPage); });
    connect(Sizer, &QPushButton::clicked, this, &TPrevu::SizerClick);
    connect(btExit, &QPushButton::clicked, this, &QDialog::reject);
    UpdateCaption();
}

int TPrevu::Run(QWidget* parent, int mode, int firstPage) {
    // Declared before the window, so it is destroyed after it; SelectedPage is read before either
    // destructor runs.
    PreviewSession session;
    TPrevu window(parent, mode, firstPage);
    window.ExecMaximised();
    return window.SelectedPage;
}

void TPrevu::Changed() {
    TPreviewWindow::Changed();
    UpdateCaption();
}

void TPrevu::UpdateButtons() {
    btNextP->setEnabled(Pages.CanNextPage());
    btPrevP->setEnabled(Pages.CanPrevPage());
    btPrevS->setEnabled(Pages.CanPrevSet());
    btNextS->setEnabled(Pages.CanNextSet());
}

void TPrevu::UpdateCaption() {
    const QString caption = QString::fromStdString(PreviewCaption(PreviewMode, Pages));
    if (windowTitle() != caption) setWindowTitle(caption);
}

bool TPrevu::NavigationKey(int key) {
    if (key == Qt::Key_Right) {
        Step(&PreviewPages::NextSet);
        return true;
    }
    if (key == Qt::Key_Left) {
        Step(&PreviewPages::PrevSet);
        return true;
    }
    return TPreviewWindow::NavigationKey(key);
}

void TPrevu::FormMouseDown(int x, int y) {
    const int cell = Area()->Grid().CellAt(x, y);
    if (cell < 0) return;
    // The cell counts from the set's first page: with FirstPage 8, cell 3 is page 11, shown as 12.
    // A cell beyond the last page leaves the label as it was.
    const int page = Pages.FirstPage + cell;
    if (page < Pages.PageCount) lblSel->setText(QString::number(page + 1));
}

void TPrevu::FormDblClick() {
    if (lblSel->text().isEmpty()) return;
    // The label shows the page one-based, so one is taken off.
    SelectedPage = lblSel->text().toInt() - 1;
    accept();
}

void TPrevu::SizerClick() {
    TNumi dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    // After new counts, the sets start again from the first page; a refused count still rebuilds
    // the grid, with the old settings.
    Pages.FirstPage = 0;
    SetGrid(Settings.PreviewX, Settings.PreviewY);
    Changed();
}

bool TPrevu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblSel && event->type() == QEvent::MouseButtonRelease) {
        FormDblClick();
        // The release is consumed, so the label acts like a double click on the picked page.
        return true;
    }
    return TPreviewWindow::eventFilter(watched, event);
}
