#include "render/PrintSheet.h"

#include "document/AlbumState.h"
#include "platform/Printer.h"

std::string AlbumDocumentTitle() {
    return Album.AlbumName;
}

bool StartSheet(platform::Printer& printer, bool first, PrinterMapping& mapping) {
    const str_pagedesc& page = Album.PageDesc;
    // A printer that cannot take the paper keeps its own; the user was
    // asked before the job began.
    printer.SetPaperSize(page.Width, page.Height);
    mapping = platform::SetupPrinter(printer, page.Orientation);
    printer.SetTitle(AlbumDocumentTitle());
    return first ? printer.BeginDoc() : printer.NewPage();
}

platform::PdfPageBox LoadedPageSheet() {
    return {Album.PageWidthMM, Album.PageHeightMM};
}
