#include "render/PrintConfirm.h"

#include "core/UserPort.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "platform/PaperSizes.h"
#include "platform/PrintService.h"
#include "platform/Printer.h"
#include "render/PrintJob.h"
#include "render/PrintSheet.h"

#include <algorithm>

namespace {

// The first page of the job whose paper the printer cannot take is named
// before anything prints, instead of coming out cropped; the user may
// print anyway. The page in memory counts as it is, not as last saved.
bool PaperAccepted(platform::Printer& printer, const PrintJobValues& job) {
    for (int page = job.FromPage; page <= job.ToPage; ++page) {
        str_pagedesc desc = Album.PageDesc;
        ObjectList objects;
        if (page - 1 != Album.CurrentPage && !ReadStoredPage(page - 1, desc, objects)) return false;
        if (printer.TakesPaper(desc.Width, desc.Height)) continue;
        return ConfirmYesNo("Page " + std::to_string(page) + " is " +
                            platform::PaperName(desc.Width, desc.Height) + "; the printer has " +
                            printer.PaperName() + ": print anyway?");
    }
    return true;
}

} // namespace

std::optional<PrintJobValues> ConfirmPrint(platform::PrintService& service, const char* message) {
    if (!ConfirmYesNo(message)) return std::nullopt;
    platform::Printer& printer = service.SystemPrinter();
    // The printer is named after the album, so the dialog offers that name
    // for a file to print to.
    const auto setUp = [&printer] {
        platform::SetupPrinter(printer, Album.PageDesc.Orientation);
        printer.SetTitle(AlbumDocumentTitle());
    };
    setUp();

    platform::PrintDialogSetup setup;
    setup.MinPage = 1;
    setup.MaxPage = Album.PageCount;
    setup.FromPage = setup.ToPage = Album.CurrentPage + 1;
    setup.Copies = 1;
    const auto choice = service.ShowPrintDialog(setup);
    if (!choice) return std::nullopt;
    setUp();

    PrintJobValues job;
    if (choice->PageRange) {
        if (choice->ToPage < choice->FromPage || choice->FromPage < 1 ||
            choice->ToPage > Album.PageCount)
            return std::nullopt;
        job.FromPage = choice->FromPage;
        job.ToPage = choice->ToPage;
    } else {
        job.FromPage = 1;
        job.ToPage = Album.PageCount;
    }
    job.Copies = std::clamp(choice->Copies, 1, MaxCopies);
    if (!PaperAccepted(printer, job)) return std::nullopt;
    return job;
}
