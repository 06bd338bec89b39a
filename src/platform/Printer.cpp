#include "platform/Printer.h"

#include "core/DeviceMapping.h"

namespace platform {

void SetupPrinter(Printer& printer, const std::string& orientation) {
    if (orientation == "P")
        printer.SetOrientation(Orientation::Portrait);
    else if (orientation == "L")
        printer.SetOrientation(Orientation::Landscape);
    printer.SetTitle("Mountrix Document");
    PrinterMap.SetResolution(printer.ResolutionX(), printer.ResolutionY());
    PrinterMap.PhysicalHeight = printer.PhysicalHeight();
    PrinterMap.PhysicalWidth = printer.PhysicalWidth();
    PrinterMap.PhysicalOffsetX = printer.PhysicalOffsetX();
    PrinterMap.PhysicalOffsetY = printer.PhysicalOffsetY();
}

} // namespace platform
