/*
 * Adapts a QPrinter to the program's Printer interface. A QtPrinterPort wraps a printer that it
 * may or may not own. BeginDoc opens a device canvas on it, and the document lasts as long as that
 * canvas: EndDoc drops it to finish, Abort aborts the printer first, and the destructor aborts any
 * document still open. Sheet sizes and offsets come from the page layout in device pixels at the
 * printer's resolution. CreatePdfPrinter builds and owns a PDF-writing printer with an exact paper
 * size, while CreateQtPrinter wraps a printer the caller keeps.
 */
#include "platform/QtPrinter.h"

#include "platform/Canvas.h"
#include "platform/PaperSizes.h"
#include "platform/QtCanvas.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace platform {

namespace {

class QtPrinterPort final : public Printer {
public:
    // When `owned` is given, `target` is the printer it holds. Members are destroyed in reverse
    // order, so the canvas goes before the owned printer.
    QtPrinterPort(QPrinter& target, std::unique_ptr<QPrinter> owned = nullptr)
        : printer(target), ownedPrinter(std::move(owned)) {
        // Pages are laid out on the whole sheet, from its corner: each
        // sheet is the page's own paper, placed where the page says.
        printer.setFullPage(true);
    }
    // Destroying the port with a document still open cancels the document instead of finishing it,
    // so call EndDoc first to keep the output.
    ~QtPrinterPort() override { Abort(); }

    void SetOrientation(Orientation orientation) override {
        printer.setPageOrientation(orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                        : QPageLayout::Landscape);
    }
    Orientation GetOrientation() const override {
        return printer.pageLayout().orientation() == QPageLayout::Portrait ? Orientation::Portrait
                                                                           : Orientation::Landscape;
    }
    // A document's name is fixed once it has begun.
    void SetTitle(const std::string& title) override {
        if (!canvas) printer.setDocName(QString::fromUtf8(title));
    }
    std::string Title() const override { return printer.docName().toStdString(); }

    int ResolutionX() const override { return printer.logicalDpiX(); }
    int ResolutionY() const override { return printer.logicalDpiY(); }
    int PhysicalWidth() const override { return Sheet().width(); }
    int PhysicalHeight() const override { return Sheet().height(); }
    int PhysicalOffsetX() const override { return Printable().left(); }
    int PhysicalOffsetY() const override { return Printable().top(); }

    // A second BeginDoc while a document is open fails. Whether the canvas exists is also what
    // Printing reports.
    bool BeginDoc() override {
        if (canvas) return false;
        canvas = CreateDeviceCanvas(printer);
        return canvas != nullptr;
    }
    // Before BeginDoc this is false, and the printer is not asked.
    bool NewPage() override { return canvas && printer.newPage(); }
    void EndDoc() override { canvas.reset(); }
    // The printer is aborted while the canvas still has it open, and only then is the canvas
    // dropped.
    void Abort() override {
        if (!canvas) return;
        printer.abort();
        canvas.reset();
    }
    bool Printing() const override { return canvas != nullptr; }
    // Only PDF output counts as writing a file.
    bool WritesFile() const override { return printer.outputFormat() == QPrinter::PdfFormat; }
    std::string OutputFile() const override { return printer.outputFileName().toStdString(); }
    // Full-page mode is set again after the size changes, so the new sheet is still laid out from
    // its corner.
    bool SetPaperSize(double widthMM, double heightMM) override {
        if (!printer.setPageSize(Paper(widthMM, heightMM))) return false;
        printer.setFullPage(true);
        return true;
    }
    // A PDF writer, an unknown printer, or one that takes custom sizes accepts any paper.
    // Otherwise a listed size must lie within 1 mm in both width and height, compared without
    // swapping sides. For example, 210 x 297 matches a listed 210.2 x 296.9 but not 212 x 297.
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
    std::string PaperName() const override {
        const QSizeF mm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
        return platform::PaperName(mm.width(), mm.height());
    }
    // Precondition: BeginDoc has succeeded and EndDoc or Abort has not run since.
    Canvas& GetCanvas() override { return *canvas; }

private:
    // A standard paper when the size is one (within a few points), so a
    // spooler feeds it from the tray that holds it; else the size itself.
    static QPageSize Paper(double widthMM, double heightMM) {
        return QPageSize(QSizeF(widthMM, heightMM), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    }

    QRect Sheet() const { return printer.pageLayout().fullRectPixels(printer.resolution()); }
    QRect Printable() const { return printer.pageLayout().paintRectPixels(printer.resolution()); }

    QPrinter& printer;
    std::unique_ptr<QPrinter> ownedPrinter;
    std::unique_ptr<Canvas> canvas;
};

} // namespace

std::unique_ptr<Printer> CreateQtPrinter(QPrinter& printer) {
    return std::make_unique<QtPrinterPort>(printer);
}

// The returned port owns the PDF printer created here.
std::unique_ptr<Printer> CreatePdfPrinter(const std::string& path, double paperWidthMM,
                                          double paperHeightMM, int dpi) {
    auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf->setOutputFormat(QPrinter::PdfFormat);
    pdf->setOutputFileName(QString::fromStdString(path));
    pdf->setResolution(dpi);
    // PDF sheets are whole points; the size is kept as given otherwise,
    // not snapped to a nearby standard paper.
    pdf->setPageSize(QPageSize(QSizeF(paperWidthMM, paperHeightMM), QPageSize::Millimeter,
                               QString(), QPageSize::ExactMatch));
    // Orientation starts as portrait, so the paper's width and height are used as given.
    pdf->setPageOrientation(QPageLayout::Portrait);
    QPrinter& target = *pdf;
    return std::make_unique<QtPrinterPort>(target, std::move(pdf));
}

} // namespace platform
