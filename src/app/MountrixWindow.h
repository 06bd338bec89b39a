#pragma once

#include "app/MainMenus.h"
#include "config/SettingsFile.h"
#include "document/AlbumHooks.h"
#include "editing/EditorWindow.h"
#include "render/PageView.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

class AppUserPort;
class TPrintCommands;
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
class TMountrix : public QMainWindow, private PageViewSink, private AlbumWindowHooks, private EditorWindow {
    Q_OBJECT
public:
    explicit TMountrix(const StartOptions& options);
    ~TMountrix() override;

    bool FormReady = false;
    bool SaveSettingsOnExit = false;
    bool PageCopyHeld = false;

    TPageViewport& Viewport() { return *viewport; }
    TPageView& PageView() { return pageView; }
    const TMainMenus& Menus() const { return menus; }
    const AlbumSettings& AlbumDefaults() const { return albumSettings; }

    void UpdateTheCaption();
    void SetAMod(bool modified) override;
    void UpdateMenuChecks(const char* group);
    void RestoreDefaultSettings1Click();
    void mmExitClick();
    // Moves to another existing page: the current one is written first.
    void SwitchToPage(int page);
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
    void EndRun();
    void DeselectAll() override;
    void PageAreaMouseDown(QMouseEvent* event);
    void PageAreaMouseMove(QMouseEvent* event);

    // PageViewSink
    void ShowBuffer(const platform::Rect& bufferRect) override;
    void SetBusy(bool busy) override;
    // AlbumWindowHooks
    void RefreshCaption() override { UpdateTheCaption(); }
    void AddToFileList(const std::string& path) override;
    void UpdateClipboardMenus() override { UpdateMenuChecks("CCP"); }
    // EditorWindow
    void UpdateMenuChecks(const std::string& group) override { UpdateMenuChecks(group.c_str()); }
    void UpdateBoxSize(double x, double y, double width, double height) override;
    void DrawThumb() override;

    std::unique_ptr<AppUserPort> port;
    TMainMenus menus;
    TPageView pageView;
    std::unique_ptr<ViewWidgets> widgets;
    std::unique_ptr<TPageViewport> viewport;
    std::unique_ptr<TPrintCommands> printCommands;
    AlbumSettings albumSettings;
    QTimer splashTimer;
};
