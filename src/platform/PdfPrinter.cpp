#include "platform/Canvas.h"
#include "platform/PagedPrinter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>

namespace platform {

namespace {

// A PDF file written through QPdfWriter, which needs no display and no
// printing system.
class PdfPrinter final : public PagedPrinter {
public:
    PdfPrinter(std::unique_ptr<QPdfWriter> target, const std::string& path)
        : PagedPrinter(*target), file(path), writer(std::move(target)) {
        UseWholeSheet();
    }
    ~PdfPrinter() override { Abort(); }

    // A document's name is fixed once it has begun.
    void SetTitle(const std::string& title) override {
        if (!Printing()) writer->setTitle(QString::fromStdString(title));
    }
    std::string Title() const override { return writer->title().toStdString(); }
    bool WritesFile() const override { return true; }
    std::string OutputFile() const override { return file; }

private:
    int DeviceResolution() const override { return writer->resolution(); }
    void UseWholeSheet() override { writer->setPageMargins(QMarginsF(0, 0, 0, 0)); }

    std::string file;
    std::unique_ptr<QPdfWriter> writer;
};

} // namespace

std::unique_ptr<Printer> CreatePdfPrinter(const std::string& path, double paperWidthMM,
                                          double paperHeightMM, int dpi) {
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path));
    writer->setResolution(dpi);
    // PDF sheets are whole points; the size is kept as given otherwise,
    // not snapped to a nearby standard paper.
    writer->setPageSize(QPageSize(QSizeF(paperWidthMM, paperHeightMM), QPageSize::Millimeter,
                                  QString(), QPageSize::ExactMatch));
    writer->setPageOrientation(QPageLayout::Portrait);
    return std::make_unique<PdfPrinter>(std::move(writer), path);
}

} // namespace platform
