/*
 * Sets orientation and title on a printer, then copies its resolution and sheet geometry into the
 * mapping the print job uses.
 */
#include "platform/Printer.h"

namespace platform {

PrinterMapping SetupPrinter(Printer& printer, const std::string& orientation) {
    if (orientation == "P")
        printer.SetOrientation(Orientation::Portrait);
    else if (orientation == "L")
        printer.SetOrientation(Orientation::Landscape);
    // Applied on every call, replacing any title set earlier.
    printer.SetTitle("Mountrix Document");
    PrinterMapping mapping;
    mapping.SetResolution(printer.ResolutionX(), printer.ResolutionY());
    mapping.PhysicalHeight = printer.PhysicalHeight();
    mapping.PhysicalWidth = printer.PhysicalWidth();
    mapping.PhysicalOffsetX = printer.PhysicalOffsetX();
    mapping.PhysicalOffsetY = printer.PhysicalOffsetY();
    return mapping;
}

} // namespace platform
