#pragma once

#include "platform/Printer.h"

#include <QPageSize>
#include <QRect>
#include <memory>

class QPagedPaintDevice;

namespace platform {

// What a printer port over any paged Qt device (a QPrinter, a QPdfWriter)
// shares: orientation, paper, the sheet's geometry in device pixels and
// one canvas per document. Pages are laid out on the whole sheet, from its
// corner: each sheet is the page's own paper, placed where the page says.
// A port's destructor aborts a document still open.
class PagedPrinter : public Printer {
public:
    void SetOrientation(Orientation orientation) override;
    Orientation GetOrientation() const override;

    int ResolutionX() const override;
    int ResolutionY() const override;
    int PhysicalWidth() const override { return Sheet().width(); }
    int PhysicalHeight() const override { return Sheet().height(); }
    int PhysicalOffsetX() const override { return Printable().left(); }
    int PhysicalOffsetY() const override { return Printable().top(); }

    bool BeginDoc() override;
    bool NewPage() override;
    void EndDoc() override;
    void Abort() override;
    bool Printing() const override { return canvas != nullptr; }
    Canvas& GetCanvas() override { return *canvas; }

    bool SetPaperSize(double widthMM, double heightMM) override;
    std::string PaperName() const override;

protected:
    explicit PagedPrinter(QPagedPaintDevice& device);

    // A standard paper when the size is one (within a few points), so a
    // spooler feeds it from the tray that holds it; else the size itself.
    static QPageSize Paper(double widthMM, double heightMM);

    // The device's resolution, which its page layout is measured in.
    virtual int DeviceResolution() const = 0;
    // Makes the device draw on the whole sheet again (after its paper changed).
    virtual void UseWholeSheet() = 0;
    // Drops what the device has of the document so far, where it can.
    virtual void AbortDevice() {}

private:
    QRect Sheet() const;
    QRect Printable() const;

    QPagedPaintDevice& device;
    std::unique_ptr<Canvas> canvas;
};

} // namespace platform
