// mountrix-cli: albums without a window. A small dispatcher over the
// commands of CliCommand.h.

#include "cli/CliCommand.h"

#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr CliCommand Commands[] = {
    {"info", "info ALBUM.mxa [--password PW] [--workdir DIR]   the album as JSON", RunInfo},
    {"resave", "resave IN.mxa OUT.mxa [--password PW] [--workdir DIR]   open and save again",
     RunResave},
    {"render",
     "render ALBUM.mxa --page N --zoom Z [--dpi 96] --out PAGE.png [--password PW] [--workdir DIR]"
     "   one page as the editor shows it",
     RunRender},
    {"check",
     "check ALBUM.mxa [--password PW] [--workdir DIR]   every broken picture link as page, object "
     "and path; exit status 1 when there is one",
     RunCheck},
    {"search",
     "search ALBUM.mxa TEXT [--in text,image,title,bookmark,above,below,inside,ontop] [--pages "
     "A-B] "
     "[--password PW] [--workdir DIR]   the objects holding TEXT as page, place and object",
     RunSearch},
    {"export-pdf",
     "export-pdf ALBUM.mxa OUT.pdf [--pages A-B] [--dpi 600] [--password PW] [--workdir DIR]"
     "   the pages printed into a PDF at their exact size",
     RunExportPdf},
    {"calibrate",
     "calibrate OUT.pdf [--paper A4|Letter|WxH]   rulers and a square to measure a printer by",
     RunCalibrate},
    {"layout",
     "layout LIST OUT.mxa [--paper A4|Letter|WxH] [--template ALBUM.mxa] "
     "[--above catalog|denomination|alt] [--below ...] [--workdir DIR]"
     "   an album of centred rows of mounts from a stamp list",
     RunLayout},
};

int Usage() {
    std::fprintf(stderr, "usage: mountrix-cli COMMAND ...\n");
    for (const CliCommand& c : Commands)
        std::fprintf(stderr, "  mountrix-cli %s\n", c.usage.data());
    return ExitUsage;
}

// The tool's output is its own: the toolkit's remarks about the session it
// runs in (no desktop, no runtime directory) are dropped; only its
// critical failures are shown.
void ToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "mountrix-cli: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(ToolkitMessage);
    // Texts are measured and pictures read through Qt Gui, which wants a
    // platform plugin; the offscreen one needs no display. A platform the
    // caller names is kept, an empty name is no choice.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A reader that stops early (| head) makes writes fail instead of ending
    // the process, so the temporary work directory is still removed.
    std::signal(SIGPIPE, SIG_IGN);
    // A file grown past the size limit makes the write fail (and the save
    // report it) instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Qt sees only the program name, so no argument is taken for one of its own.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    if (argc < 2) return Usage();
    const std::string_view name = argv[1];
    for (const CliCommand& c : Commands)
        if (c.name == name) return c.run(std::vector<std::string>(argv + 2, argv + argc));
    return Usage();
}
