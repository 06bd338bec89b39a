/*
 * Lists paper sizes from the default printer. When there is no printer, or it lists no valid
 * sizes, it falls back to ten standard sizes.
 */
#include "platform_ui/PrinterPaperSizes.h"

#include "core/Rounding.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <algorithm>

namespace platform {

namespace {

// The short side always comes first, so a landscape entry reads the same as its portrait twin.
// Both sides are rounded with Round2.
PaperSize FromQt(const QPageSize& size) {
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return {size.name().toStdString(), Round2(std::min(mm.width(), mm.height())),
            Round2(std::max(mm.width(), mm.height()))};
}

} // namespace

std::vector<PaperSize> AvailablePaperSizes() {
    std::vector<PaperSize> sizes;
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull())
        for (const QPageSize& size : printer.supportedPageSizes())
            if (size.isValid()) sizes.push_back(FromQt(size));
    if (!sizes.empty()) return sizes;
    for (QPageSize::PageSizeId id :
         {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::A6, QPageSize::B4, QPageSize::B5,
          QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid})
        sizes.push_back(FromQt(QPageSize(id)));
    return sizes;
}

} // namespace platform
