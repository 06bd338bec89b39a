/*
 * Prints the pages of the range through a PDF printer. Each page is loaded as the current page,
 * started on a sheet and drawn, and its sheet box is collected. The printer is made from the first
 * loaded page's size. At the end the document is ended or aborted, the remembered page is loaded
 * again, and FinishPdf gets the collected boxes.
 */
#include "render/PdfExport.h"

#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "platform/PdfFinish.h"
#include "platform/Printer.h"
#include "render/PrintJob.h"
#include "render/PrintSheet.h"

#include <vector>

bool ExportPdf(const std::string& path, int fromPage, int toPage, int dpi, std::string& error) {
    const int remembered = Album.CurrentPage;
    std::vector<platform::PdfPageBox> sheets;
    std::unique_ptr<platform::Printer> printer;
    PrinterMapping mapping;
    bool written = true;
    for (int page = fromPage; page <= toPage && written; ++page) {
        // CurrentPage counts from 0 while fromPage and toPage count from 1, so page 3 loads index
        // 2.
        Album.CurrentPage = page - 1;
        if (!LoadPage()) {
            written = false;
            break;
        }
        if (!printer)
            printer =
                platform::CreatePdfPrinter(path, Album.PageDesc.Width, Album.PageDesc.Height, dpi);
        written = StartSheet(*printer, sheets.empty(), mapping);
        if (!written) break;
        PrintCurrentPage(*printer, mapping);
        sheets.push_back(LoadedPageSheet());
    }
    // Only a made printer is ended or aborted; a failed first load leaves none.
    if (printer) written ? printer->EndDoc() : printer->Abort();
    Album.CurrentPage = remembered;
    LoadPage();
    if (!written || Album.FatalError) {
        error = "cannot write " + path;
        return false;
    }
    return platform::FinishPdf(path, sheets, error);
}
