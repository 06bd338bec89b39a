#pragma once

#include "render/PrintJob.h"

#include <optional>

namespace platform {
class PrintService;
}

// Asks whether to print, shows the print dialog with the current page as
// the range, and gives the job the choice makes: a range outside the album
// or reversed gives nothing without a message, all pages print 1 to
// PageCount, copies are capped at 10000. The printer mapping is read for
// the current page's orientation before and after the dialog (another
// printer may have been chosen). When the printer cannot take the paper of
// a page in the range, the user is asked whether to print anyway.
std::optional<PrintJobValues> ConfirmPrint(platform::PrintService& service, const char* message);

// The question asked before printing.
constexpr const char* ReadyToPrintMessage = "Ready to print selected page(s) - Continue ?";
