/*
 * Builds the main window and runs the program's start and end. The constructor registers the
 * window as user port, album hooks and editor window, builds the menus, widgets and command
 * objects, and indexes the menu items. FormCreate then claims the work folder, reads the startup
 * files, lays out the window and writes the first page. Closing or Exit goes through EndRun, which
 * writes the page and offers to save; the destructor runs FormDestroy and removes the
 * registrations. Most other methods pass the page editor's requests on to the TPageViewport or the
 * edit commands, and menu states flow through UpdateMenuChecks into ApplyMenuGroup.
 */
#include "app/MountrixWindow.h"

#include "app/AlbumCommands.h"
#include "app/AlbumFileCommands.h"
#include "app/AppUserPort.h"
#include "app/ArrangeCommands.h"
#include "app/Cursors.h"
#include "app/EditCommands.h"
#include "app/HelpCommands.h"
#include "app/ImportCommands.h"
#include "app/Lifecycle.h"
#include "app/PageAreaWidget.h"
#include "app/PageMenuCommands.h"
#include "app/PageViewport.h"
#include "app/PrintCommands.h"
#include "app/PropertyCommands.h"
#include "app/RecentFiles.h"
#include "app/RulerWidget.h"
#include "app/ScrollPanel.h"
#include "app/SetupCommands.h"
#include "app/Splash.h"
#include "app/StampListCommands.h"
#include "app/StatusPanels.h"
#include "app/ThumbnailWidget.h"
#include "app/ToolBarPanel.h"
#include "app/ToolCommands.h"
#include "config/BuiltInPageDesc.h"
#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/Parsing.h"
#include "core/Rounding.h"
#include "core/UserPort.h"
#include "document/AlbumDisk.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "document/Recovery.h"
#include "document/Session.h"
#include "editing/MenuState.h"
#include "editing/PageCommands.h"
#include "platform_ui/QtStandardDialogs.h"
#include "render/PictureCache.h"
#include "render/ViewMapping.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusTipEvent>
#include <string_view>

namespace {

// Fixed width of the tool box panel in pixels; the thumbnail is centred in it.
constexpr int ToolPanelWidthPx = 116;
// Side of the square thumbnail: in a 116 px panel it sits (116 - 104) / 2 = 6 px from either side,
// and 6 px from the top.
constexpr int ThumbSize = 104;

// A raised frame that fills its background; BuildWidgets makes CBT1 and CBT2 with it.
QFrame* Corner(QWidget* parent) {
    auto* corner = new QFrame(parent);
    corner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    corner->setAutoFillBackground(true);
    return corner;
}

} // namespace

TMountrix::TMountrix(const StartOptions& options) : pageView(this) {
    // The window installs and owns its own port and dialogs unless a test keeps the one already
    // installed; the destructor removes only what was installed here.
    if (!options.KeepUserPort) {
        port = std::make_unique<AppUserPort>(this);
        SetUserPort(port.get());
        standardDialogs = std::make_unique<QtStandardDialogs>(this);
        SetStandardDialogs(standardDialogs.get());
    }
    SetAlbumWindowHooks(this);
    SetEditorWindow(this);
    menus.Build(menuBar());
    // The property commands' buttons are added only after ConnectCommands, because they need the
    // aligner of the arrange commands made there.
    auto* properties = new TPropertyCommands(this, menuBar(), editorSession.Positioning);
    BuildWidgets();
    ConnectCommands();
    // The tool bar, the edit commands' pop-ups and the arrange commands all exist by now, since
    // BuildWidgets and ConnectCommands have run.
    properties->AddButtons(*widgets->ToolBar, arrange->Aligner());
    properties->AddToContextMenus(*editCommands->Popups, menus.AdjustAspect);
    new TSetupCommands(*this, menus, *widgets->ToolBar, *editCommands->Popups, arrange->Aligner());
    printCommands = std::make_unique<TPrintCommands>(this, menus, *widgets->ToolBar);
    // The index is built only after every command object has added its items and buttons, so that
    // later group updates reach all of them.
    menuItems = IndexMenuItems(*this);
    // Picture notices use status panel 5, the same panel that event fills with the long part of a
    // hint.
    SetPictureNotice([this](const std::string& text) {
        widgets->SBar->SetPanel(5, QString::fromStdString(text));
    });
    // FormCreate runs last, because it lays out the window and updates menu groups through the
    // viewport and commands made above.
    FormCreate(options);
}

TMountrix::~TMountrix() {
    // Event watching stops before anything is torn down. The registrations made in the constructor
    // are removed last.
    editCommands->StopWatchingEvents();
    FormDestroy();
    EndSession();
    SetPictureNotice(nullptr);
    SetEditorWindow(nullptr);
    SetAlbumWindowHooks(nullptr);
    if (port) SetUserPort(nullptr);
    if (standardDialogs) SetStandardDialogs(nullptr);
}

// Builds the child widgets into ViewWidgets, then the viewport and edit commands that work on
// them, and routes the page area's and the thumbnail's input to those two.
void TMountrix::BuildWidgets() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    widgets = std::make_unique<ViewWidgets>();
    ViewWidgets& w = *widgets;
    w.Client = client;
    w.ToolBar = new TToolBarPanel(menus, client);
    auto* toolPanel = new QFrame(client);
    toolPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    toolPanel->setFixedWidth(ToolPanelWidthPx);
    w.ToolPanel = toolPanel;
    w.Thumb = new TThumbnail(pageView.Mapping(), toolPanel);
    w.Thumb->setGeometry((ToolPanelWidthPx - ThumbSize) / 2, 6, ThumbSize, ThumbSize);
    w.CBT1 = Corner(client);
    w.CBT2 = Corner(client);
    w.HRuler = new TRulerWidget(Qt::Horizontal, pageView.Mapping(), client);
    w.VRuler = new TRulerWidget(Qt::Vertical, pageView.Mapping(), client);
    w.PageArea = new TPageAreaWidget(client);
    w.SBH = new TScrollPanel(Qt::Horizontal, client);
    w.SBV = new TScrollPanel(Qt::Vertical, client);
    w.SBar = new TStatusPanels(client);
    // The status bar gets its preferred height at once, because LayOutWindow reads its height for
    // the minimum window size.
    w.SBar->resize(w.SBar->width(), w.SBar->sizeHint().height());
    viewport = std::make_unique<TPageViewport>(w, pageView);
    // Group updates go back through the window, which holds the item index and works out the
    // inputs.
    viewport->UpdateMenuChecks = [this](const char* group) { UpdateMenuChecks(group); };
    // Runs on the viewport's first layout, which FormCreate marks as pending. It makes the borders
    // and titles, sets the caption and updates every menu group once.
    viewport->FirstLayout = [this] {
        pageView.MakeBorders();
        pageView.MakeTitles();
        UpdateTheCaption();
        for (const char* group : MenuStateGroups)
            UpdateMenuChecks(group);
    };
    editCommands = new TEditCommands(menus, w, *viewport, pageView);
    // The window watches the client's resizes and the tool panel's mouse moves; see eventFilter.
    client->installEventFilter(this);
    toolPanel->installEventFilter(this);
    // Mouse tracking gives the tool panel moves without a pressed button, so eventFilter can clear
    // the coordinates when the pointer enters the tool box.
    toolPanel->setMouseTracking(true);

    w.PageArea->OnPaint = [this](QPainter& painter, const QRegion& clip) {
        viewport->PaintPageArea(painter, clip);
    };
    w.PageArea->OnMouseDown = [this](QMouseEvent* e) { editCommands->MouseDown(e); };
    w.PageArea->OnMouseMove = [this](QMouseEvent* e) { editCommands->MouseMove(e); };
    w.PageArea->OnMouseUp = [this](QMouseEvent* e) { editCommands->MouseUp(e); };
    w.PageArea->OnLeave = [this] { viewport->ClearCoords(); };
    w.Thumb->OnMouseDown = [this](int x, int y) { viewport->ThumbMouseDown(x, y); };
    w.Thumb->OnMouseMove = [this](int x, int y) { viewport->ThumbMouseMove(x, y); };
}

void TMountrix::ConnectCommands() {
    // Every handler uses the window as its context object, so Qt drops these connections when the
    // window is destroyed.
    auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(menus.mmSave, [] { SaveCommand(); });
    on(menus.mmSaveAs, [] { SaveAsCommand(); });
    on(menus.Revert1, [] { Revert1Click(); });
    on(menus.mmExit, [this] { mmExitClick(); });
    on(menus.mmZoomIn, [this] { viewport->tbZoomInClick(true); });
    on(menus.mmZoomOut, [this] { viewport->tbZoomInClick(false); });
    for (QAction* item : menus.ZoomItems)
        on(item, [this, item] { viewport->mmZoomerClick(ZoomTag(item)); });
    on(menus.ZoomerPage, [this] { viewport->ZoomerPageClick(); });
    on(menus.ZoomerWidth, [this] { viewport->ZoomerWidthClick(); });
    on(menus.MaximumZoom1, [this] { viewport->MaximumZoom1Click(); });
    on(menus.miViewToolBar, [this] { viewport->miViewToolBarClick(); });
    on(menus.miViewToolBox, [this] { viewport->miViewToolBoxClick(); });
    on(menus.miViewRulers, [this] { viewport->miViewRulersClick(); });
    on(menus.RestoreDefaultSettings1, [this] { RestoreDefaultSettings1Click(); });
    ConnectPageCommands(menus, this, editorSession.PageCopy);
    // The arrange commands are made before the stamp list commands, which take their aligner; the
    // constructor later needs the aligner for the property buttons.
    arrange = new TArrangeCommands(*this, menus, *widgets, *editCommands, pageView.Mapping());
    toolCommands = new TToolCommands(this, menuBar(), menus, *widgets->SBar);
    new TImportCommands(menus.EditMenu, editCommands->mmDelete, editorSession.Tallyra,
                        editCommands->Editor, this);
    new TStampListCommands(this, menus, arrange->Aligner());
    // Album.WorkDir is read when a help item is triggered, not when it is connected, so the value
    // set during start-up is the one used.
    on(menus.mmHelp, [] { mmHelpClick(Album.WorkDir); });
    on(menus.mmKeys, [this] { mmKeysClick(Album.WorkDir, this); });
    on(menus.mmMouse, [] { mmMouseClick(Album.WorkDir); });
    on(menus.mmVisit, [] { mmVisitClick(); });
    on(menus.mmAbout, [this] { mmAboutClick(this); });

    // Both scroll panels share these handlers. A pressed step starts a repeat that runs until
    // release, and a home click scrolls once.
    for (TScrollPanel* panel : {widgets->SBH, widgets->SBV}) {
        connect(panel, &TScrollPanel::StepPressed, this,
                [this](ScrollCommand c) { viewport->StartRepeat(c); });
        connect(panel, &TScrollPanel::HomeClicked, this,
                [this](ScrollCommand c) { viewport->ScrollCommandClick(c); });
        connect(panel, &TScrollPanel::Released, this, [this] { viewport->StopRepeat(); });
    }
}

void TMountrix::FormCreate(const StartOptions& options) {
    const ViewWidgets& w = *widgets;
    PrepareDataFolder(options.WorkDir);
    // While start-up runs, painting stays suspended and FormReady false, so closeEvent accepts a
    // close without EndRun, and FormDestroy writes nothing.
    PaintSuspended = true;
    DeviceRendering = false;
    FormReady = false;
    ResetAlbumState(options.WorkDir);
    // Without its page folder the run cannot keep pages, so it ends at once.
    if (!(workArea = ClaimWorkArea(options.WorkDir))) {
        InfoMessage("Unable to use the folder " + DataFolder(options.WorkDir) +
                    " for the page files.");
        TerminateApplication();
        return;
    }
    SetAMod(false);

    if (options.ShowSplash) ShowSplash();
    // If the startup files cannot be read, start-up stops here: FormReady stays false and painting
    // stays suspended.
    if (!ReadStartupFiles(Album.WorkDir, albumSettings)) return;
    Album.AlbumTitle = albumSettings.AlbumTitle;
    Album.AlbumAuthor = albumSettings.AlbumAuthor;
    Album.AlbumCompany = albumSettings.AlbumCompany;
    Album.AlbumEMail = albumSettings.AlbumEMail;
    // The password and comments are never taken from the settings, so every run starts with them
    // empty.
    Album.AlbumPassword.clear();
    Album.AlbumComments.clear();
    SetFileItems(menus, albumSettings.LastFile);
    Album.PageDesc = BuiltInPageDesc();
    Album.UpdatePageMetrics();
    RegisterCursors();
    pageView.SpoilBackDrop();

    // A grid spacing of NoGridSpacing switches the grid off, whatever the settings file held.
    if (Settings.GridSpacing == NoGridSpacing) Settings.EnableGrid = false;
    arrange->RefreshGridLabels();
    viewport->UpdateBoxSize(0, 0, 0, 0);

    ScreenMapping& m = pageView.Mapping();
    w.ToolBar->setVisible(Settings.ShowToolBar);
    w.ToolPanel->setVisible(Settings.ShowToolBox);
    // A hidden tool bar or tool box takes no room: its height or width in the mapping is zero.
    m.ToolBarHeight = Settings.ShowToolBar ? w.ToolBar->sizeHint().height() : 0;
    m.ToolPanelWidth = Settings.ShowToolBox ? w.ToolPanel->width() : 0;
    const int dpi = logicalDpiX();
    // Scroll bar size scales from 17 px at 96 dpi. At 96 dpi or less it is 17; at 144 dpi it is
    // 144 * 17 / 96 = 25 (integer division), plus 1, giving 26.
    viewport->ScrollBarSize = dpi <= 96 ? 17 : dpi * 17 / 96 + 1;
    // Rulers are as thick as the scroll bars, or zero when hidden.
    m.RulerWidth = m.RulerHeight = Settings.ShowRulers ? viewport->ScrollBarSize : 0;
    // LayOutWindow uses ScrollBarSize, so it must come after that size is set.
    LayOutWindow();

    viewport->AdoptScreen();
    // The view starts at zoom 1 in fit-page mode, and the SCALE group is updated to show it.
    m.SetZoom(1);
    viewport->View.FitMode = fmFitPage;
    UpdateMenuChecks("SCALE");
    m.ViewOriginX = m.ViewOriginY = 0;
    viewport->Tools = ToolState{};

    viewport->FirstLayoutPending = true;
    PaintSuspended = false;
    // The album starts with a single page name before recovery may replace the pages.
    Album.PageNames = {"T0000000"};
    // Pages recovered from the last run stay the open album; the album
    // named on the command line can be opened once they are saved.
    const bool recovered = RecoverLeftoverPages();
    if (recovered) {
        editorSession.History.ForgetSavedStep();
        SetAMod(true);
    }
    // Recovered pages already stand as the album. Otherwise the empty first page is written now,
    // and the command-line album is opened only if that write succeeded.
    const bool firstPageWritten = recovered || SavePage();
    if (!recovered && firstPageWritten) OpenCommandLineAlbum(options.Parameters);
    // A fatal error or a failed first write ends the run with FormReady still false.
    if (Album.FatalError || !firstPageWritten) {
        TerminateApplication();
        return;
    }
    // Only from here on can a close run EndRun, and FormDestroy write the settings.
    FormReady = SaveSettingsOnExit = true;
    viewport->FormResize();
}

// The window is never smaller than the tool bar up to the next-page button
// and the tool box down to the thumbnail; it opens at two thirds of the
// screen, centred, and is then maximised by the program entry.
void TMountrix::LayOutWindow() {
    const ViewWidgets& w = *widgets;
    w.ToolBar->adjustSize();
    // 4 px of margin to the right of the next-page button.
    const int minWidth = w.ToolBar->NextPageRight() + 4;
    // With the thumbnail at y 6 and 104 px high, geometry().bottom() is 109, so the tool box part
    // adds 110 + 4 px to the tool bar, the status bar and two scroll bar sizes.
    const int minHeight = w.Thumb->geometry().bottom() + 1 + 4 + w.ToolBar->sizeHint().height() +
                          w.SBar->height() + 2 * viewport->ScrollBarSize;
    // The width is never less than 320 px.
    w.Client->setMinimumSize(std::max(minWidth, 320), minHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(std::max(area.width() * 2 / 3, minWidth),
               std::max(area.height() * 2 / 3, minHeight));
        // Centres the window by moving its centre onto the centre of the available area.
        move(area.center() - rect().center());
    }
}

void TMountrix::ShowSplash() {
    // Blocks in the splash, passing 3000 and the window's splashTimer.
    TASplash::ShowAndWait(splashTimer, 3000);
}

void TMountrix::OpenCommandLineAlbum(const std::vector<std::string>& parameters) {
    // A refused file and a missing path can both occur: the refusal is reported first, and any
    // call without a path returns.
    bool refused = false;
    const auto path = CommandLineAlbum(parameters, refused);
    if (refused) InfoMessage("Sorry, that file can't be opened.");
    if (!path) return;
    SetAlbumPath(*path);
    // If the album fails to load, a new, empty album is started in its place.
    if (!LoadAlbumFile()) StartNewAlbum();
}

void TMountrix::FormDestroy() {
    // Does nothing when start-up never finished.
    if (!FormReady) return;
    PaintSuspended = true;
    Album.PageObjects.clear();
    Album.ObjectCount = Album.SelectedCount = 0;
    // After a page file failed the run ends without writing anything more.
    if (!SaveSettingsOnExit || Album.FatalError) return;
    // The page description goes back to the built-in one before the settings are written.
    Album.PageDesc = BuiltInPageDesc();
    // The album properties of this run become the defaults stored for the next one.
    albumSettings.AlbumTitle = Album.AlbumTitle;
    albumSettings.AlbumAuthor = Album.AlbumAuthor;
    albumSettings.AlbumCompany = Album.AlbumCompany;
    albumSettings.AlbumEMail = Album.AlbumEMail;
    WriteSettingsAtExit(Album.WorkDir, albumSettings);
}

// Closing the window and Exit both write the current page and offer to save
// a modified album; Cancel, or a save that fails, lets the user stay. A page
// that cannot be written (a full disk) lets the user stay and make room.
// Changes the user chose not to save go with the run: only a run that ends
// without asking (a crash) leaves them for the next start to recover.
bool TMountrix::EndRun() {
    // The selection is cleared before the page is written.
    DeselectAll();
    // When the page write fails without a fatal error, the user chooses: No keeps the run going.
    // After a fatal error no question is asked.
    if (!SavePage() && !Album.FatalError &&
        !ConfirmYesNo(
            "The current page could not be written - end Mountrix anyway and lose its latest "
            "changes?"))
        return false;
    if (!Album.FatalError) {
        if (!OfferToSaveChanges()) return false;
        SetAMod(false); // what is still unsaved was declined
    }
    // After a page failure the unsaved pages stay for the next start.
    EndSession();
    // Pages only the history still kept go with it.
    if (!Album.FatalError) editorSession.History.Clear();
    SetAMod(false);
    // With painting suspended, closeEvent accepts the close that follows without running EndRun
    // again, so the user is not asked twice.
    PaintSuspended = true;
    return true;
}

void TMountrix::closeEvent(QCloseEvent* event) {
    // A close that comes before start-up finished, or after EndRun, is accepted without questions.
    if (FormReady && !PaintSuspended && !EndRun()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TMountrix::mmExitClick() {
    if (!EndRun()) return;
    TerminateApplication();
}

void TMountrix::RestoreDefaultSettings1Click() {
    // Confirming discards the settings file and stops the exit write, so the defaults load at the
    // next start; this run keeps its settings.
    if (!ConfirmYesNo("This will clear all customized settings in Mountrix that you may have made "
                      "- Are you sure you "
                      "want to do this?"))
        return;
    DiscardSettingsFile(Album.WorkDir);
    SaveSettingsOnExit = false;
    InfoMessage("Default settings will take effect the next time you start Mountrix.");
}

void TMountrix::UpdateTheCaption() {
    // CurrentPage is zero-based: album "Untitled" on page index 2 of 5 shows "Mountrix -
    // [Untitled:Page 3 of 5]".
    setWindowTitle(QString("Mountrix - [%1:Page %2 of %3]")
                       .arg(QString::fromStdString(Album.AlbumName))
                       .arg(Album.CurrentPage + 1)
                       .arg(Album.PageCount));
    // The caption update also refreshes the CCP group, which in turn redraws the page help.
    UpdateMenuChecks("CCP");
}

void TMountrix::SetAMod(bool modified) {
    Album.AlbumModified = modified;
    RecordSession();
    // Revert is enabled exactly when the album is modified; setEnabled is called only when the
    // state differs.
    if (menus.Revert1->isEnabled() != modified) menus.Revert1->setEnabled(modified);
}

void TMountrix::UpdateMenuChecks(const char* group) {
    MenuInputs in = CurrentMenuInputs();
    // The viewport's fit mode is put into the inputs before the group is applied.
    in.FitMode = viewport->View.FitMode;
    ApplyMenuGroup(menuItems, group, in);
    // The clipboard group follows every change of the selection, and so
    // does the count of selected objects in the help line.
    if (std::string_view(group) == "CCP") viewport->UpdatePageHelp();
    // An UNDO update also renames Undo and Redo after the steps they would take.
    if (std::string_view(group) == "UNDO") ShowStepNames();
}

// Undo and Redo name the step they would take back or do again, in the
// menu, on the buttons' tips and in the status bar's help.
void TMountrix::ShowStepNames() {
    const TEditHistory& history = editorSession.History;
    const auto name = [](QAction* item, const std::string& caption, const char* help) {
        const QString text = QString::fromStdString(caption);
        // The tool tip holds the bare caption, so it shows whether the item already has this name.
        // The menu text gets a leading "&" for a mnemonic.
        if (item->toolTip() == text) return; // named so already
        item->setText("&" + text);
        item->setToolTip(text);
        item->setStatusTip(text + " - " + help);
    };
    name(menus.mmUndo, history.UndoCaption(), "takes back the last change.");
    name(menus.mmRedo, history.RedoCaption(), "does the change taken back last again.");
}

void TMountrix::DeselectAll() {
    // With no selection there is nothing to redraw. Otherwise each selected object is unselected
    // and flagged, then the flagged objects are redrawn in one pass.
    if (Album.SelectedCount == 0) return;
    pageView.ClearRDL();
    for (auto& object : Album.PageObjects) {
        if (!object->Selected) continue;
        object->SetSelected(false);
        pageView.SetRedrawFlag(object->ListIndex);
    }
    pageView.RedrawList(true);
}

void TMountrix::ShowNewPage() {
    BusyCursor busy;
    // The editor learns of the page change first. The caption, backdrop, metrics, borders and
    // titles follow, then FormResize draws them all, and the session is recorded last.
    editCommands->Editor.PageChanged();
    UpdateTheCaption();
    pageView.SpoilBackDrop();
    Album.UpdatePageMetrics();
    pageView.MakeBorders();
    pageView.MakeTitles();
    viewport->FormResize(); // also redraws the thumbnail and the rulers for the new page
    RecordSession();
}

// A new, empty album of one page in the work directory; its properties stay.
// The edit history of the album left behind goes.
void TMountrix::StartNewAlbum() {
    // Edits of the old album are forgotten before anything else is reset.
    ForgetEdits();
    ShowPackageCommand(false);
    SetAMod(false);
    // Painting stays suspended while the album's fields are reset, and resumes before ShowNewPage
    // draws the new page.
    PaintSuspended = true;
    DeviceRendering = false;
    Album.PageObjects.clear();
    Album.PageNames.clear();
    Album.PageDesc = BuiltInPageDesc();
    Album.ObjectCount = Album.SelectedCount = 0;
    pageView.SpoilBackDrop();
    viewport->UpdateBoxSize(0, 0, 0, 0);
    Album.AlbumName = "Untitled";
    Album.AlbumExtension = ".mxa";
    // A password protects the album it was set for, never the next one.
    Album.AlbumPassword.clear();
    Album.AlbumFolder = Album.WorkDir + "/";
    // The album's disk information goes back to its default value.
    AlbumDisk = {};
    Album.CurrentPage = 0;
    Album.PageCount = 1;
    viewport->Tools = ToolState{};
    editorSession.Editing.ReferenceObject = nullptr;
    widgets->PageArea->unsetCursor();
    PaintSuspended = false;
    // Only the scale and visibility groups are updated here; ShowNewPage's caption update covers
    // the clipboard group.
    for (const char* group : {"SCALE", "VISI"})
        UpdateMenuChecks(group);
    Album.PageNames = {"T0000000"};
    ShowNewPage(); // borders, titles, caption and the page's menu states
}

void TMountrix::PageLayoutChanged() {
    viewport->FormResize();
}

void TMountrix::AlbumSaved() {
    // The history marks this step as saved before the UNDO group is updated for it.
    editorSession.History.MarkSaved();
    UpdateMenuChecks("UNDO");
}

void TMountrix::ForgetEdits() {
    editorSession.History.Clear();
    UpdateMenuChecks("UNDO");
}

void TMountrix::UpdateBoxSize(double x, double y, double width, double height) {
    viewport->UpdateBoxSize(x, y, width, height);
}

void TMountrix::DrawThumb() {
    viewport->DrawThumb();
}

void TMountrix::DrawThumbParts(const std::vector<RealRect>& parts) {
    viewport->DrawThumbParts(parts);
}

void TMountrix::ForceRulers() {
    // Rulers are drawn only while painting is not suspended.
    if (!PaintSuspended) viewport->DrawRulers();
}

void TMountrix::ShowPackageCommand(bool visible) {
    toolCommands->ShowPackageCommand(visible);
}

void TMountrix::AddToFileList(const std::string& path) {
    // The recent-file items are rebuilt only when AddToFileList reports that the list changed.
    if (::AddToFileList(albumSettings.LastFile, path)) SetFileItems(menus, albumSettings.LastFile);
}
void TMountrix::ScrollViewBy(int dx, int dy, ScrollReach reach) {
    using C = ScrollCommand;
    // The reach is used as an index 0 to 2 into each array, in the order step, page, home. For
    // example, dx = -1, dy = 0 with reach 1 sends only PageLeft.
    const int r = static_cast<int>(reach);
    const C up[] = {C::Up, C::PageUp, C::HomeUp}, down[] = {C::Down, C::PageDown, C::HomeDown};
    const C left[] = {C::Left, C::PageLeft, C::HomeLeft},
            right[] = {C::Right, C::PageRight, C::HomeRight};
    // A vertical scroll is sent before a horizontal one; a call with both sends two commands.
    if (dy != 0) viewport->ScrollCommandClick(dy < 0 ? up[r] : down[r]);
    if (dx != 0) viewport->ScrollCommandClick(dx < 0 ? left[r] : right[r]);
}

void TMountrix::ShowBuffer(const platform::Rect& r) {
    const ScreenMapping& m = pageView.Mapping();
    // The buffer rectangle is page-relative and is shifted by the page offset: Left 10 with
    // PageOffsetX 40 gives x 50.
    viewport->ShowBuffer(
        QRect(r.Left + m.PageOffsetX, r.Top + m.PageOffsetY, r.Width(), r.Height()));
}

void TMountrix::SetBusy(bool busy) {
    busy ? CurrentUserPort().BeginBusyCursor() : CurrentUserPort().EndBusyCursor();
}

bool TMountrix::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // The long part of a hint goes to the help panel.
        widgets->SBar->SetPanel(5, static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TMountrix::eventFilter(QObject* watched, QEvent* event) {
    // A client resize lays out the view again.
    if (watched == widgets->Client && event->type() == QEvent::Resize) {
        viewport->FormResize();
    } else if (watched == widgets->ToolPanel && event->type() == QEvent::MouseMove) {
        // A move over the tool box clears the coordinates only if panel 0 still shows text or a
        // ruler mark is shown. Every event still goes on to QMainWindow.
        if (!widgets->SBar->Panel(0).isEmpty() || viewport->RulerMarkX >= 0)
            viewport->ClearCoords();
    }
    return QMainWindow::eventFilter(watched, event);
}
