/*
 * Wraps a QPrinter as the program's printer port by deriving from PagedPrinter, which gets the
 * same QPrinter and calls back into the three private hooks for resolution, whole-sheet output and
 * aborting. CreateQtPrinter is the only way out of this file. The QPrinter must outlive the
 * returned port, since the port keeps only a reference to it.
 */
#include "platform_ui/QtPrinter.h"

#include "platform/Canvas.h"
#include "platform/PagedPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace platform {

namespace {

class QtPrinterPort final : public PagedPrinter {
public:
    explicit QtPrinterPort(QPrinter& target) : PagedPrinter(target), printer(target) {
        // Called in this class's own constructor, so the virtual call reaches this class's
        // override and not the base's.
        UseWholeSheet();
    }
    // Called here, while the derived part still exists, so any virtual hook that Abort uses still
    // dispatches to this class.
    ~QtPrinterPort() override { Abort(); }

    // A document's name is fixed once it has begun.
    void SetTitle(const std::string& title) override {
        if (!Printing()) printer.setDocName(QString::fromUtf8(title));
    }
    std::string Title() const override { return printer.docName().toStdString(); }

    bool WritesFile() const override { return printer.outputFormat() == QPrinter::PdfFormat; }
    std::string OutputFile() const override { return printer.outputFileName().toStdString(); }
    // A PDF file, a printer Qt cannot describe, or one taking custom sizes accepts any paper.
    // Otherwise one listed size must match both sides within 1 mm: a wanted 210 x 297 matches a
    // listed 210.0 x 297.5.
    bool TakesPaper(double widthMM, double heightMM) const override {
        if (WritesFile()) return true;
        const QPrinterInfo info(printer);
        if (info.isNull() || info.supportsCustomPageSizes()) return true;
        const QSizeF wanted = Paper(widthMM, heightMM).size(QPageSize::Millimeter);
        const auto near = [](double a, double b) { return std::abs(a - b) <= 1; };
        for (const QPageSize& size : info.supportedPageSizes()) {
            const QSizeF mm = size.size(QPageSize::Millimeter);
            if (near(mm.width(), wanted.width()) && near(mm.height(), wanted.height())) return true;
        }
        return false;
    }

private:
    int DeviceResolution() const override { return printer.resolution(); }
    void UseWholeSheet() override { printer.setFullPage(true); }
    void AbortDevice() override { printer.abort(); }

    QPrinter& printer;
};

} // namespace

std::unique_ptr<Printer> CreateQtPrinter(QPrinter& printer) {
    return std::make_unique<QtPrinterPort>(printer);
}

} // namespace platform
