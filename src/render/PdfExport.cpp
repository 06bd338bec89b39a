#include "render/PdfExport.h"

#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "platform/PdfFinish.h"
#include "platform/Printer.h"
#include "render/PrintJob.h"

#include <vector>

bool ExportPdf(const std::string& path, int fromPage, int toPage, int dpi, std::string& error) {
    const int remembered = Album.CurrentPage;
    std::vector<platform::PdfPageBox> sheets;
    std::unique_ptr<platform::Printer> printer;
    bool written = true;
    for (int page = fromPage; page <= toPage && written; ++page) {
        Album.CurrentPage = page - 1;
        if (!LoadPage()) {
            written = false;
            break;
        }
        // The page's own size, already turned for its orientation.
        const double w = Album.PageWidthMM, h = Album.PageHeightMM;
        if (!printer) {
            printer = platform::CreatePdfPrinter(path, w, h, dpi);
            written = printer->BeginDoc();
        } else {
            written = printer->SetPaperSize(w, h) && printer->NewPage();
        }
        if (!written) break;
        platform::SetupPrinter(*printer, "P");
        PrintCurrentPage(*printer);
        sheets.push_back({w, h});
    }
    if (printer) written ? printer->EndDoc() : printer->Abort();
    Album.CurrentPage = remembered;
    LoadPage();
    if (!written || Album.FatalError) {
        error = "cannot write " + path;
        return false;
    }
    if (!platform::FinishPdf(path, sheets, error)) return false;
    return true;
}
