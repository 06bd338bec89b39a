/*
 * Exercises the PDF printer in three ways: SetupPrinter reading resolution, sheet size and
 * orientation into a PrinterMapping; the BeginDoc, NewPage, EndDoc and Abort sequence; and where
 * drawing on its canvas lands. The placement check rasterises the written PDF with the external
 * pdftoppm tool at the printer's resolution and skips when that tool is absent.
 */
#include "platform/Printer.h"

#include "core/DeviceMapping.h"
#include "platform/Canvas.h"
#include "support/TempDir.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using platform::Orientation;

TEST(SetupPrinter, ReadsThePdfPrinterIntoThePrinterMapping) {
    TempDir dir;
    // The arguments are the output path, the sheet width and height in millimetres, and the
    // resolution in dots per inch.
    auto printer = platform::CreatePdfPrinter(dir.file("album.pdf"), 210, 297, 600);
    PrinterMapping mapping = platform::SetupPrinter(*printer, "P");
    EXPECT_EQ(printer->Title(), "Mountrix Document");
    EXPECT_EQ(printer->GetOrientation(), Orientation::Portrait);
    EXPECT_EQ(mapping.PrinterDPIX, 600);
    EXPECT_EQ(mapping.PrinterDPIY, 600);
    EXPECT_DOUBLE_EQ(mapping.PrinterPixelsPerMMX, 600 / 25.4);
    // A PDF sheet is whole points: 210 x 297 mm is 595 x 842 pt.
    EXPECT_EQ(mapping.PhysicalWidth, 4958);
    EXPECT_EQ(mapping.PhysicalHeight, 7017);
    EXPECT_EQ(mapping.PhysicalOffsetX, 0);
    EXPECT_EQ(mapping.PhysicalOffsetY, 0);

    mapping = platform::SetupPrinter(*printer, "L");
    EXPECT_EQ(printer->GetOrientation(), Orientation::Landscape);
    // Landscape swaps the physical width and height.
    EXPECT_EQ(mapping.PhysicalWidth, 7017);
    EXPECT_EQ(mapping.PhysicalHeight, 4958);

    platform::SetupPrinter(*printer, "l"); // only "P" and "L" change it
    EXPECT_EQ(printer->GetOrientation(), Orientation::Landscape);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(PdfPrinter, PrintsPagesAtItsResolution) {
    TempDir dir;
    const std::string pdf = dir.file("pages.pdf");
    auto printer = platform::CreatePdfPrinter(pdf, 50, 30, 600);
    ASSERT_FALSE(printer->Printing());
    ASSERT_TRUE(printer->BeginDoc());
    EXPECT_TRUE(printer->Printing());
    platform::Canvas& canvas = printer->GetCanvas();
    EXPECT_EQ(canvas.PixelsPerInchX(), 600);
    // 50 mm is 141.7 pt, rounded to 142, and 142 pt at 600 dpi is 1183.3 pixels; 30 mm gives 85 pt
    // and 708.3 pixels the same way.
    EXPECT_EQ(canvas.Width(), 1183); // 50 mm: 142 pt
    EXPECT_EQ(canvas.Height(), 708); // 30 mm: 85 pt
    canvas.SetBrushColor(clBlack);
    canvas.FillRect({100, 200, 400, 300});
    canvas.MoveTo(100, 400);
    canvas.LineTo(300, 400); // a one-pixel line without its end pixel
    ASSERT_TRUE(printer->NewPage());
    canvas.Rectangle(10, 10, 60, 60);
    printer->EndDoc();
    EXPECT_FALSE(printer->Printing());

    const std::string bytes = ReadFile(pdf);
    ASSERT_EQ(bytes.substr(0, 5), "%PDF-");

    // The first page rasterised at the printer's resolution: the filled
    // rectangle and the line land on their pixels.
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    const QString out = QString::fromStdString(dir.file("page"));
    // Renders only page 1, at 600 dpi and in grey, into a single file named by out plus the .pgm
    // extension that the next line opens.
    ASSERT_EQ(QProcess::execute(pdftoppm, {"-r", "600", "-f", "1", "-l", "1", "-singlefile",
                                           "-gray", QString::fromStdString(pdf), out}),
              0);
    const QImage page(out + ".pgm");
    ASSERT_GE(page.width(), 1183); // the rasteriser rounds the sheet up to whole pixels
    ASSERT_GE(page.height(), 708);
    // A grey level under 128 counts as dark. The fill covers x 100 to 399 and y 200 to 299 because
    // the rectangle's right and bottom are exclusive, and the samples just outside it stay light.
    // The line darkens x 100 to 299 on row 400 only, leaving its end pixel at 300 and the rows
    // just above and below light.
    for (auto [x, y, dark] : {std::tuple{100, 200, true},
                              {399, 299, true},
                              {250, 250, true},
                              {99, 250, false},
                              {400, 250, false},
                              {250, 199, false},
                              {250, 300, false},
                              {100, 400, true},
                              {299, 400, true},
                              {300, 400, false},
                              {200, 399, false},
                              {200, 401, false}})
        EXPECT_EQ(qGray(page.pixel(x, y)) < 128, dark) << x << ',' << y;
}

// After Abort in mid-document the printer reports it is no longer printing and accepts a fresh
// BeginDoc.
TEST(PdfPrinter, AbortEndsTheDocument) {
    TempDir dir;
    auto printer = platform::CreatePdfPrinter(dir.file("aborted.pdf"), 50, 30, 300);
    ASSERT_TRUE(printer->BeginDoc());
    printer->GetCanvas().TextOut(10, 10, "Page 1 of 7");
    printer->Abort();
    EXPECT_FALSE(printer->Printing());
    EXPECT_TRUE(printer->BeginDoc()) << "a new document can start";
    printer->EndDoc();
}

} // namespace
