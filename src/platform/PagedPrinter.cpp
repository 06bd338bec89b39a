/*
 * Maps the printer calls onto a paged Qt device. Orientation and paper go into the device's page
 * layout, and geometry is read back from that layout at the resolution the subclass reports. The
 * canvas exists from BeginDoc until EndDoc or Abort.
 */
#include "platform/PagedPrinter.h"

#include "platform/Canvas.h"
#include "platform/PaperSizes.h"
#include "platform/QtCanvas.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

namespace platform {

PagedPrinter::PagedPrinter(QPagedPaintDevice& target) : device(target) {}

void PagedPrinter::SetOrientation(Orientation orientation) {
    device.setPageOrientation(orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                   : QPageLayout::Landscape);
}

Orientation PagedPrinter::GetOrientation() const {
    return device.pageLayout().orientation() == QPageLayout::Portrait ? Orientation::Portrait
                                                                      : Orientation::Landscape;
}

int PagedPrinter::ResolutionX() const {
    return device.logicalDpiX();
}

int PagedPrinter::ResolutionY() const {
    return device.logicalDpiY();
}

bool PagedPrinter::BeginDoc() {
    // A second BeginDoc while a document is open fails and keeps the open canvas.
    if (canvas) return false;
    canvas = CreateDeviceCanvas(device);
    return canvas != nullptr;
}

bool PagedPrinter::NewPage() {
    // With no document open, no page is added to the device.
    return canvas && device.newPage();
}

void PagedPrinter::EndDoc() {
    canvas.reset();
}

void PagedPrinter::Abort() {
    if (!canvas) return;
    // Only an open document reaches the device's own abort.
    AbortDevice();
    canvas.reset();
}

bool PagedPrinter::SetPaperSize(double widthMM, double heightMM) {
    // A refused size changes nothing; after an accepted one the device is told again to draw on
    // the whole sheet.
    if (!device.setPageSize(Paper(widthMM, heightMM))) return false;
    UseWholeSheet();
    return true;
}

std::string PagedPrinter::PaperName() const {
    const QSizeF mm = device.pageLayout().pageSize().size(QPageSize::Millimeter);
    return platform::PaperName(mm.width(), mm.height());
}

QPageSize PagedPrinter::Paper(double widthMM, double heightMM) {
    // FuzzyMatch snaps a size lying close to a standard paper onto that paper.
    return QPageSize(QSizeF(widthMM, heightMM), QPageSize::Millimeter, QString(),
                     QPageSize::FuzzyMatch);
}

QRect PagedPrinter::Sheet() const {
    // Physical size comes from this full rectangle and the offset from the paint rectangle's
    // top-left.
    return device.pageLayout().fullRectPixels(DeviceResolution());
}

QRect PagedPrinter::Printable() const {
    return device.pageLayout().paintRectPixels(DeviceResolution());
}

} // namespace platform
