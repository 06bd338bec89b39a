#include "render/PrintJob.h"

#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "platform/PdfFinish.h"
#include "platform/Printer.h"
#include "render/PrintDrawing.h"
#include "render/PrintSheet.h"

#include <vector>

PrintProgress::~PrintProgress() = default;

namespace {

bool SamePaper(const platform::PdfPageBox& a, const platform::PdfPageBox& b) {
    return a.WidthMM == b.WidthMM && a.HeightMM == b.HeightMM;
}

// One pass over the range, printing the pages of one orientation, each on
// a sheet of its own paper. A spooler takes one paper per job and fits
// every page to it, so a page on other paper than the job's ends the job
// and begins one of its own. The first pass also notes whether pages of
// another orientation were met.
class PrintPass {
public:
    PrintPass(platform::Printer& p, PrintProgress& w, const PrintJobValues& j)
        : printer(p), progress(w), job(j) {}

    // Runs the copies and pages; false when the job is to stop (cancelled,
    // or the page store or the printer failed). `printed` counts the
    // sheets of the open document: the first one begins it.
    bool Run(const char* orientation, int& printed) {
        for (int copy = 1; copy <= job.Copies; ++copy)
            for (int page = job.FromPage; page <= job.ToPage; ++page) {
                progress.ProcessMessages();
                Album.CurrentPage = page - 1;
                progress.ShowMessage("Copy # " + std::to_string(copy) + " Page " +
                                     std::to_string(page) + " of " + std::to_string(job.ToPage));
                if (progress.Cancelled() || !LoadPage()) return false;
                const std::string& own = Album.PageDesc.Orientation;
                if (own != orientation) {
                    if (own != "P") otherMet = true;
                    continue;
                }
                const platform::PdfPageBox sheet = LoadedPageSheet();
                if (printed > 0 && !printer.WritesFile() && !SamePaper(sheet, sheets.back())) {
                    printer.EndDoc();
                    printed = 0;
                }
                if (!StartSheet(printer, printed == 0, mapping)) return false;
                PrintCurrentPage(printer, mapping);
                sheets.push_back(sheet);
                ++printed;
            }
        return true;
    }

    bool otherMet = false;
    std::vector<platform::PdfPageBox> sheets; // every sheet printed, in order

private:
    platform::Printer& printer;
    PrintProgress& progress;
    const PrintJobValues& job;
    PrinterMapping mapping; // of the sheet being printed
};

// Ends a document that has sheets; one without any never began.
void EndDocument(platform::Printer& printer, int printed) {
    if (printed > 0)
        printer.EndDoc();
    else if (printer.Printing())
        printer.Abort();
}

} // namespace

void PrintCurrentPage(platform::Printer& printer, const PrinterMapping& mapping) {
    platform::Canvas& canvas = printer.GetCanvas();
    LookAtPicturesAfresh();
    // Each object is laid out again at the printer's resolution, without
    // rounding; a copy takes that, so the loaded page stays as it was read
    // and can never be saved with the printer's geometry.
    for (const auto& object : Album.PageObjects) {
        TAlbumObject printed = *object;
        Print(printed, canvas, mapping);
    }
}

void PrintPages(platform::Printer& printer, PrintProgress& progress, const PrintJobValues& job) {
    const int remembered = Album.CurrentPage;
    if (!SavePage()) return;
    progress.JobStarted();

    // A spooler takes the landscape pages in a second job; a file printer
    // keeps both passes in one document, as a second would replace it.
    PrintPass pass(printer, progress, job);
    int printed = 0;
    const bool goOn = pass.Run("P", printed);
    const bool oneDocument = printer.WritesFile();
    if (!oneDocument) {
        EndDocument(printer, printed);
        printed = 0;
    }
    if (goOn && pass.otherMet) pass.Run("L", printed);
    EndDocument(printer, printed);
    // The file stays as the printer wrote it (whole-point sheets, usable as
    // it is) when it cannot be finished.
    if (oneDocument && !pass.sheets.empty() && !printer.OutputFile().empty()) {
        std::string error;
        platform::FinishPdf(printer.OutputFile(), pass.sheets, error);
    }

    Album.CurrentPage = remembered;
    LoadPage();
    progress.JobFinished();
}
