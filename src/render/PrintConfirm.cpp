#include "render/PrintConfirm.h"

#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "platform/PrintService.h"
#include "platform/Printer.h"
#include "render/PrintJob.h"

#include <algorithm>

bool ConfirmPrint(platform::PrintService& service, const char* message) {
    if (!ConfirmYesNo(message)) return false;
    platform::Printer& printer = service.SystemPrinter();
    platform::SetupPrinter(printer, Album.PageDesc.Orientation);

    platform::PrintDialogSetup setup;
    setup.MinPage = 1;
    setup.MaxPage = Album.PageCount;
    setup.FromPage = setup.ToPage = Album.CurrentPage + 1;
    setup.Copies = 1;
    const auto choice = service.ShowPrintDialog(setup);
    if (!choice) return false;
    platform::SetupPrinter(printer, Album.PageDesc.Orientation);

    if (choice->PageRange) {
        if (choice->ToPage < choice->FromPage || choice->FromPage < 1 ||
            choice->ToPage > Album.PageCount)
            return false;
        PrintJob.FromPage = choice->FromPage;
        PrintJob.ToPage = choice->ToPage;
    } else {
        PrintJob.FromPage = 1;
        PrintJob.ToPage = Album.PageCount;
    }
    PrintJob.Copies = std::clamp(choice->Copies, 1, MaxCopies);
    return true;
}
