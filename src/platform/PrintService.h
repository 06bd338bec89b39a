#pragma once

#include <optional>

namespace platform {

class Printer;

// What the print dialog starts with: the allowed page numbers, the range
// shown and the number of copies.
struct PrintDialogSetup {
    int MinPage = 1;
    int MaxPage = 1;
    int FromPage = 1;
    int ToPage = 1;
    int Copies = 1;
};

// What the user chose: a range of page numbers, or all pages.
struct PrintDialogChoice {
    bool PageRange = true;
    int FromPage = 1;
    int ToPage = 1;
    int Copies = 1;
};

// The system printer with its standard dialogs. The window program installs
// the Qt one; tests script their own.
class PrintService {
public:
    virtual ~PrintService() = default;
    // The printer the dialogs set up; it lives as long as the service.
    virtual Printer& SystemPrinter() = 0;
    // The print dialog (printer, range, copies); nothing when cancelled.
    virtual std::optional<PrintDialogChoice> ShowPrintDialog(const PrintDialogSetup& setup) = 0;
    // The printer set-up dialog (paper, orientation, printer properties).
    virtual void ShowPrinterSetup() = 0;
};

// Installs the service; nullptr means there is no printer to print on.
void SetPrintService(PrintService* service);
PrintService* CurrentPrintService();

} // namespace platform
