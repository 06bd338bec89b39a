#include "render/PrintJob.h"

#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "platform/Printer.h"
#include "render/PrintDrawing.h"

PrintJobValues PrintJob;

PrintProgress::~PrintProgress() = default;

namespace {

// One pass over the range, printing the pages of one orientation. The
// first pass also notes whether pages of another orientation were met.
class PrintPass {
public:
    PrintPass(platform::Printer& p, PrintProgress& w) : printer(p), progress(w) {}

    // Runs the copies and pages; false when the job is to stop (cancelled,
    // or the page store failed).
    bool Run(const char* orientation, int& printed) {
        for (int copy = 1; copy <= PrintJob.Copies; ++copy)
            for (int page = PrintJob.FromPage; page <= PrintJob.ToPage; ++page) {
                progress.ProcessMessages();
                Album.CurrentPage = page - 1;
                progress.ShowMessage("Copy # " + std::to_string(copy) + " Page " +
                                     std::to_string(page) + " of " +
                                     std::to_string(PrintJob.ToPage));
                if (progress.Cancelled() || !LoadPage()) return false;
                const std::string& own = Album.PageDesc.Orientation;
                if (own != orientation) {
                    if (own != "P") otherMet = true;
                    continue;
                }
                if (printed > 0 && !printer.NewPage()) return false;
                PrintCurrentPage(printer);
                ++printed;
            }
        return true;
    }

    bool otherMet = false;

private:
    platform::Printer& printer;
    PrintProgress& progress;
};

} // namespace

void PrintCurrentPage(platform::Printer& printer) {
    platform::Canvas& canvas = printer.GetCanvas();
    PrinterCanvas = &canvas;
    LookAtPicturesAfresh();
    for (auto& object : Album.PageObjects)
        Print(*object, canvas);
    PrinterCanvas = nullptr;
}

void PrintPages(platform::Printer& printer, PrintProgress& progress) {
    const int remembered = Album.CurrentPage;
    if (!SavePage()) return;
    progress.JobStarted();

    // The mapping is read for each pass's orientation: turning the paper
    // turns the unprintable margins with it.
    PrintPass pass(printer, progress);
    int printed = 0;
    platform::SetupPrinter(printer, "P");
    bool goOn = printer.BeginDoc() && pass.Run("P", printed);
    const bool oneDocument = printer.WritesFile();
    if (!oneDocument) {
        printed > 0 ? printer.EndDoc() : printer.Abort();
        if (goOn && pass.otherMet) {
            platform::SetupPrinter(printer, "L");
            printed = 0;
            if (printer.BeginDoc()) {
                pass.Run("L", printed);
                printer.EndDoc();
            }
        }
    } else {
        if (goOn && pass.otherMet) {
            platform::SetupPrinter(printer, "L");
            pass.Run("L", printed);
        }
        printed > 0 ? printer.EndDoc() : printer.Abort();
    }

    Album.CurrentPage = remembered;
    LoadPage();
    progress.JobFinished();
}
