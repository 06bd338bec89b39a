#include "app/HelpFiles.h"
#include "app/MountrixWindow.h"
#include "app/Splash.h"
#include "core/UserPort.h"
#include "platform/Locale.h"
#include "platform/QtClipboardPort.h"

#include <QApplication>
#include <csignal>
#include <filesystem>

int main(int argc, char** argv) {
    // A file grown past the size limit makes the write fail, so the save
    // reports it and the album stays in memory, instead of killing the
    // process with everything unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Mountrix");
    QApplication::setWindowIcon(TASplash::Icon());
    platform::InitLocale();
    QtClipboardPort clipboard;
    SetClipboardPort(&clipboard);

    StartOptions options;
    options.WorkDir = std::filesystem::current_path().string();
    RefreshHelpFiles(ShippedHelpFiles(QCoreApplication::applicationDirPath().toStdString()),
                     options.WorkDir);
    for (int i = 1; i < argc; ++i)
        options.Parameters.emplace_back(argv[i]);
    options.ShowSplash = qEnvironmentVariableIsEmpty("MOUNTRIX_NO_SPLASH");

    TMountrix window(options);
    if (!TerminationRequested()) window.showMaximized();
    return app.exec();
}
