/*
 * Connects the main window's print and preview commands to the main menu items, the tool-bar
 * button and a three-item pop-up. The constructor installs a Qt print service only when none is
 * current, and the destructor removes it only while it is still current. Both preview commands go
 * through AroundPreview, which saves the page first and afterwards loads the page that the preview
 * returned.
 */
#include "app/PrintCommands.h"

#include "app/MainMenus.h"
#include "app/ToolBarPanel.h"
#include "dialogs/PagePreview.h"
#include "dialogs/PrintPreview.h"
#include "dialogs/PrintProgressDialog.h"
#include "document/AlbumHooks.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "platform_ui/QtPrintService.h"
#include "render/PageView.h"
#include "render/PrintConfirm.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

TPrintCommands::TPrintCommands(QWidget* w, const TMainMenus& menus, TToolBarPanel& toolBar)
    : window(w), tbOnePage(toolBar.tbOnePage), prevPop(new QMenu(w)) {
    if (!platform::CurrentPrintService()) {
        ownService = std::make_unique<platform::QtPrintService>(w);
        platform::SetPrintService(ownService.get());
    }
    // tbOnePageMouseUp reads these items back by index, so their order of one, two and many must
    // stay as added here.
    QAction* one = prevPop->addAction("One Page");
    QAction* two = prevPop->addAction("Side by Side");
    QAction* many = prevPop->addAction("Multiple Pages");
    one->setObjectName("mpOnePage");
    two->setObjectName("mpTwoPage");
    many->setObjectName("mpMultiple");

    connect(menus.mmPrint, &QAction::triggered, this, &TPrintCommands::tbPrintClick);
    connect(menus.mmPreview, &QAction::triggered, this, &TPrintCommands::mmPreviewClick);
    // Tags 0, 1 and 2 pick the preview mode passed to TPrevu::Run, and the menu and pop-up items
    // share them.
    connect(menus.OnePage1, &QAction::triggered, this, [this] { OnePage1Click(0); });
    connect(menus.mmSideBy, &QAction::triggered, this, [this] { OnePage1Click(1); });
    connect(menus.mmTiled, &QAction::triggered, this, [this] { OnePage1Click(2); });
    connect(one, &QAction::triggered, this, [this] { OnePage1Click(0); });
    connect(two, &QAction::triggered, this, [this] { OnePage1Click(1); });
    connect(many, &QAction::triggered, this, [this] { OnePage1Click(2); });
    connect(tbOnePage, &QToolButton::clicked, this, &TPrintCommands::tbOnePageMouseUp);
}

TPrintCommands::~TPrintCommands() {
    // The check keeps the destructor from clearing a service that something else installed after
    // this one.
    if (ownService && platform::CurrentPrintService() == ownService.get())
        platform::SetPrintService(nullptr);
}

void TPrintCommands::tbPrintClick() {
    platform::PrintService* service = platform::CurrentPrintService();
    if (!service) return;
    const auto job = ConfirmPrint(*service, ReadyToPrintMessage);
    if (!job) return;
    AlbumWindow().DeselectAll();
    // The job loads page after page; the window shows none of them.
    PaintSuspended = true;
    TPRD::Run(service->SystemPrinter(), *job, window);
    // Painting is allowed again only after Run returns, and ShowNewPage then redraws the current
    // page.
    PaintSuspended = false;
    AlbumWindow().ShowNewPage();
}

template <typename Show> void TPrintCommands::AroundPreview(Show show) {
    AlbumWindow().DeselectAll();
    if (!SavePage()) return;
    const int selected = show();
    // A return outside 0 to PageCount-1, such as the -1 from Print Preview, or the current page
    // itself, loads nothing; with 5 pages, for example, a return of 5 is ignored.
    if (selected >= 0 && selected < Album.PageCount && selected != Album.CurrentPage) {
        Album.CurrentPage = selected;
        LoadPage();
    }
    AlbumWindow().ShowNewPage();
}

void TPrintCommands::mmPreviewClick() {
    AroundPreview([this] {
        PreviewSession session;
        TPPrev preview(window, Album.CurrentPage, [this] { tbPrintClick(); });
        preview.ExecMaximised();
        return -1;
    });
}

void TPrintCommands::OnePage1Click(int tag) {
    AroundPreview([this, tag] { return TPrevu::Run(window, tag, Album.CurrentPage); });
}

void TPrintCommands::tbOnePageMouseUp() {
    const QList<QAction*> items = prevPop->actions();
    // Side by Side needs at least two pages and Multiple Pages at least three, so with one page
    // only One Page stays enabled.
    items[1]->setEnabled(Album.PageCount > 1);
    items[2]->setEnabled(Album.PageCount > 2);
    prevPop->popup(tbOnePage->mapToGlobal(tbOnePage->rect().bottomLeft()));
}
