#pragma once

#include "platform/Printer.h"

#include <memory>

class QPrinter;

namespace platform {

// A printer port over a QPrinter, such as the one the print dialog set
// up. The canvas's origin is the corner of the printable area, as on a
// printer's device context.
std::unique_ptr<Printer> CreateQtPrinter(QPrinter& printer);

} // namespace platform
