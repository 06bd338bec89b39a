#pragma once

#include "app/MainMenus.h"
#include "app/MenuChecks.h"
#include "config/SettingsFile.h"
#include "document/AlbumHooks.h"
#include "document/WorkArea.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"
#include "editing/PageCommands.h"
#include "render/PageView.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

class AppUserPort;
class QtStandardDialogs;
class TArrangeCommands;
class TEditCommands;
class TPrintCommands;
class TToolCommands;
class TPageViewport;
struct ViewWidgets;

// How a run starts: the work directory (the program's start-up directory),
// the command-line parameters, and whether the splash picture is shown.
struct StartOptions {
    std::string WorkDir;
    std::vector<std::string> Parameters;
    bool ShowSplash = true;
    // Keep the user port already installed (tests script it) instead of
    // the window's own message boxes and dialogs.
    bool KeepUserPort = false;
};

// The main window: start-up and shutdown of the run, the menus and the
// album and page commands. The page view (scaling, scrolling, rulers,
// thumbnail, status bar) is its TPageViewport; the painting of the page is
// the page view's.
class TMountrix : public QMainWindow,
                  private PageViewSink,
                  private AlbumWindowHooks,
                  private EditorWindow {
    Q_OBJECT
public:
    explicit TMountrix(const StartOptions& options);
    ~TMountrix() override;

    bool FormReady = false;
    bool SaveSettingsOnExit = false;

    TPageViewport& Viewport() { return *viewport; }
    TPageView& PageView() override { return pageView; }
    TEditorSession* Session() override { return &editorSession; }
    TEditCommands& EditCommands() { return *editCommands; }
    const TMainMenus& Menus() const { return menus; }
    const AlbumSettings& AlbumDefaults() const { return albumSettings; }
    TArrangeCommands& Arrange() { return *arrange; }

    void UpdateTheCaption();
    void ShowStepNames();
    void SetAMod(bool modified) override;
    void UpdateMenuChecks(const char* group);
    void RestoreDefaultSettings1Click();
    void mmExitClick();
    // Moves to another existing page: the current one is written first.
    void SwitchToPage(int page) { ::SwitchToPage(page); }
    void ShowNewPage() override;
    void StartNewAlbum() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const StartOptions& options);
    void FormDestroy();
    void BuildWidgets();
    void ConnectCommands();
    void ShowSplash();
    void LayOutWindow();
    void OpenCommandLineAlbum(const std::vector<std::string>& parameters);
    bool EndRun();
    void DeselectAll() override;

    // PageViewSink
    void ShowBuffer(const platform::Rect& bufferRect) override;
    void SetBusy(bool busy) override;
    // AlbumWindowHooks
    void RefreshCaption() override { UpdateTheCaption(); }
    void ShowPackageCommand(bool visible) override;
    void AddToFileList(const std::string& path) override;
    void UpdateClipboardMenus() override { UpdateMenuChecks("CCP"); }
    void AlbumSaved() override;
    void ForgetEdits() override;
    // EditorWindow
    void UpdateMenuChecks(const std::string& group) override { UpdateMenuChecks(group.c_str()); }
    void UpdateBoxSize(double x, double y, double width, double height) override;
    void DrawThumb() override;
    void DrawThumbParts(const std::vector<RealRect>& parts) override;
    void ForceRulers() override;
    void PageLayoutChanged() override;
    void ScrollViewBy(int dx, int dy, ScrollReach reach) override;
    // EditorWindow: the page editor's needs (MountrixEditorHooks.cpp)
    void SetPageCursor(int cursor) override;
    void UpdateCoords(double x, double y) override;
    void ClearCoords() override;
    void EraseRulerMarks() override;
    void UpdatePageHelp() override;
    void ZoomIO(bool zoomIn, double x, double y) override;
    void ShowFeedback(int left, int top, int right, int bottom) override;
    void ShowPopup(int popup, double x, double y) override;
    bool EditNewTextObject(TAlbumObject& object) override;

    std::unique_ptr<AppUserPort> port;
    std::unique_ptr<QtStandardDialogs> standardDialogs;
    TMainMenus menus;
    TPageView pageView;
    TEditorSession editorSession; // the edit history, clipboards and editing state
    std::unique_ptr<ViewWidgets> widgets;
    std::unique_ptr<TPageViewport> viewport;
    TEditCommands* editCommands = nullptr; // a child of the client area
    std::unique_ptr<TPrintCommands> printCommands;
    AlbumSettings albumSettings;
    WorkAreaClaim workArea;                // this run's page folder, locked for the run
    TArrangeCommands* arrange = nullptr;   // a child of the window
    TToolCommands* toolCommands = nullptr; // a child of the window
    QTimer splashTimer;
    // The items the menu state groups name, looked up once the window has
    // made them all, before anything asks for their states.
    MenuItemIndex menuItems;
};
