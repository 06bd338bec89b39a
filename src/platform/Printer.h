#pragma once

#include "core/DeviceMapping.h"

#include <memory>
#include <string>

namespace platform {

class Canvas;

enum class Orientation { Portrait, Landscape };

// A printer as the print job drives it. Sizes and offsets are in device
// pixels: the physical size is the whole sheet, the physical offset the
// unprintable margin at its top-left, where the canvas's origin lies.
class Printer {
public:
    virtual ~Printer() = default;

    virtual void SetOrientation(Orientation orientation) = 0;
    virtual Orientation GetOrientation() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string Title() const = 0;

    virtual int ResolutionX() const = 0; // LOGPIXELSX
    virtual int ResolutionY() const = 0; // LOGPIXELSY
    virtual int PhysicalWidth() const = 0;
    virtual int PhysicalHeight() const = 0;
    virtual int PhysicalOffsetX() const = 0;
    virtual int PhysicalOffsetY() const = 0;

    // A document runs from BeginDoc to EndDoc or Abort; the canvas draws
    // on its current page and exists only meanwhile.
    virtual bool BeginDoc() = 0;
    virtual bool NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;
    virtual Canvas& GetCanvas() = 0;

    // A printer that writes a file (PDF) rather than sending jobs to a
    // spooler: a second document would replace the first.
    virtual bool WritesFile() const { return false; }
    // The file such a printer writes.
    virtual std::string OutputFile() const { return {}; }
    // The paper of the next sheet (set before BeginDoc for the first one,
    // before NewPage for the others), portrait side up; drawing starts at
    // the sheet's corner. False when the printer cannot take it.
    virtual bool SetPaperSize(double /*widthMM*/, double /*heightMM*/) { return false; }
    // Whether the printer can take paper of that size (portrait side up),
    // and the name of the paper it holds now.
    virtual bool TakesPaper(double /*widthMM*/, double /*heightMM*/) const { return true; }
    virtual std::string PaperName() const { return {}; }
};

// A PDF file at `dpi` on paper of the given size (rounded to whole points,
// as PDF pages are), drawn on the whole sheet (no unprintable margin).
// Works without a display.
std::unique_ptr<Printer> CreatePdfPrinter(const std::string& path, double paperWidthMM,
                                          double paperHeightMM, int dpi);

// Prepares the printer for a job and returns its mapping:
// "P" makes it portrait and "L" landscape (any other text leaves it), the
// job is titled "Mountrix Document" (a job that knows its album's name
// titles it so afterwards), then resolution, physical size and offsets
// are taken, after the orientation since it changes them.
PrinterMapping SetupPrinter(Printer& printer, const std::string& orientation);

} // namespace platform
