#pragma once

#include "core/DeviceMapping.h"

#include <string>

namespace platform {
class Printer;
}

// What the print confirmation chose: pages FromPage to ToPage (1-based,
// inclusive) in Copies copies (1 to 10000).
struct PrintJobValues {
    int FromPage = 1;
    int ToPage = 1;
    int Copies = 1;
};

constexpr int MaxCopies = 10000;

// What the job needs of the progress window that shows it.
class PrintProgress {
public:
    virtual ~PrintProgress();
    // The job has begun: Cancel may be pressed from now on.
    virtual void JobStarted() = 0;
    // Shows the text at once.
    virtual void ShowMessage(const std::string& text) = 0;
    // Lets the window system handle what is pending (a click on Cancel).
    virtual void ProcessMessages() = 0;
    virtual bool Cancelled() const = 0;
    // The job is over: the window closes.
    virtual void JobFinished() = 0;
};

// Prints the job's pages from the page store, portrait pages first and
// landscape pages in a second document, since a printer takes its
// orientation per document. A printer that writes a file keeps both passes
// in one document, so the second does not overwrite the first. The page
// that was current is saved first and loaded again at the end, also after
// a cancel.
void PrintPages(platform::Printer& printer, PrintProgress& progress, const PrintJobValues& job);

// Draws every object of the loaded page on the printer's current page,
// mapped as the sheet was set up.
void PrintCurrentPage(platform::Printer& printer, const PrinterMapping& mapping);
