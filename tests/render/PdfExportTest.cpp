#include "render/PdfExport.h"

#include "PrintAlbum.h"
#include "core/TextFile.h"
#include "render/PrintJob.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <charconv>
#include <cmath>

// The PDF export prints every page at its true size: the sheet is the
// page's own size to a fraction of a point, the file asks viewers not to
// scale it, and a mount measures its millimetres outside its line within
// one 600-dpi dot, whatever the width of the line.

namespace {

struct Sheet {
    double w, h;
    std::string orientation;
};

// Frame of the test mount, in mm.
constexpr double FrameLeft = 20.5, FrameTop = 30.25, FrameW = 40.6, FrameH = 25.4;

class PdfExport : public RenderTest {
protected:
    void TearDown() override { RenderTest::TearDown(); }

    void MakeAlbum(const std::vector<Sheet>& sheets) {
        MakePrintAlbum(work.path(), std::vector<std::string>(sheets.size(), "P"));
        for (size_t i = 0; i < sheets.size(); ++i) {
            Album.CurrentPage = static_cast<int>(i);
            LoadPage();
            Album.PageDesc.Width = sheets[i].w;
            Album.PageDesc.Height = sheets[i].h;
            Album.PageDesc.Orientation = sheets[i].orientation;
            Album.UpdatePageMetrics();
            Album.PageObjects.clear();
            AddShape(okRectangle, FrameLeft, FrameTop, FrameW, FrameH);
            SavePage();
        }
        Album.CurrentPage = 0;
        LoadPage();
    }

    static std::string Run(const QString& program, const QStringList& args) {
        QProcess process;
        process.start(program, args);
        process.waitForFinished(120000);
        return process.readAllStandardOutput().toStdString();
    }

    // The MediaBox of a page of the file, in mm.
    static std::pair<double, double> SheetOf(const std::string& pdf, int page) {
        const QString number = QString::number(page);
        const std::string info =
            Run(QStandardPaths::findExecutable("pdfinfo"),
                {"-box", "-f", number, "-l", number, QString::fromStdString(pdf)});
        const size_t box = info.find("MediaBox:");
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (box == std::string::npos ||
            std::sscanf(info.c_str() + box + 9, "%lf %lf %lf %lf", &x0, &y0, &x1, &y1) != 4)
            return {-1, -1};
        return {(x1 - x0) * 25.4 / 72, (y1 - y0) * 25.4 / 72};
    }

    ScriptedUserPort port;
};

// Every in-use entry of the cross-reference table points at its object.
void ExpectSoundCrossReferences(const std::string& pdf) {
    const size_t start = pdf.rfind("startxref");
    ASSERT_NE(start, std::string::npos);
    size_t xref = 0;
    std::from_chars(pdf.data() + start + 10, pdf.data() + pdf.size(), xref);
    ASSERT_EQ(pdf.compare(xref, 4, "xref"), 0);
    const size_t firstEntry = pdf.find('\n', pdf.find('\n', xref) + 1) + 1;
    int object = 0;
    for (size_t at = firstEntry; pdf.compare(at, 7, "trailer") != 0; at += 20, ++object) {
        if (pdf[at + 17] != 'n') continue;
        size_t offset = 0;
        std::from_chars(pdf.data() + at, pdf.data() + at + 10, offset);
        EXPECT_EQ(pdf.compare(offset, std::to_string(object).size() + 6,
                              std::to_string(object) + " 0 obj"),
                  0)
            << "object " << object;
    }
    EXPECT_GT(object, 3);
}

// The outer edges of the ink along a line of the page rasterised at 1200
// dpi, in mm: the outline lies inside the frame, so they are the frame's.
std::pair<double, double> OutsideEdges(const QImage& page, bool across, int at) {
    const int length = across ? page.width() : page.height();
    int first = -1, last = -1;
    for (int i = 0; i < length; ++i)
        if (qGray(across ? page.pixel(i, at) : page.pixel(at, i)) < 128) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return {-1, -1};
    const double mmPerPixel = 25.4 / 1200;
    return {first * mmPerPixel, (last + 1) * mmPerPixel};
}

TEST_F(PdfExport, PagesAreTheirExactSizeAndMountsTheirMillimetres) {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdfinfo.isEmpty() || pdftoppm.isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";

    const std::vector<Sheet> sheets = {
        {215.9, 279.4, "P"}, {210, 297, "P"}, {123.45, 200.5, "P"}, {210, 297, "L"}};
    MakeAlbum(sheets);
    const std::string pdf = work.file("album.pdf");
    std::string error;
    ASSERT_TRUE(ExportPdf(pdf, 1, 4, 600, error)) << error;
    EXPECT_EQ(Album.CurrentPage, 0);

    const std::string bytes = *ReadFileBytes(pdf);
    EXPECT_NE(bytes.find("/ViewerPreferences << /PrintScaling /None >>"), std::string::npos);
    ExpectSoundCrossReferences(bytes);

    for (size_t i = 0; i < sheets.size(); ++i) {
        const QString page = QString::number(i + 1);
        // The sheet, turned for the page's orientation.
        const bool portrait = sheets[i].orientation == "P";
        const double w = portrait ? sheets[i].w : sheets[i].h;
        const double h = portrait ? sheets[i].h : sheets[i].w;
        const auto [sheetW, sheetH] = SheetOf(pdf, static_cast<int>(i) + 1);
        EXPECT_NEAR(sheetW, w, 0.005) << "page " << i + 1;
        EXPECT_NEAR(sheetH, h, 0.005) << "page " << i + 1;

        const std::string stem = work.file("page" + std::to_string(i + 1));
        // The page's top-left part up to a little past the frame.
        const QString across = QString::number(std::lround((FrameLeft + FrameW + 5) * 1200 / 25.4));
        const QString down = QString::number(std::lround((FrameTop + FrameH + 5) * 1200 / 25.4));
        Run(pdftoppm,
            {"-r", "1200", "-gray", "-singlefile", "-f", page, "-l", page, "-x", "0", "-y", "0",
             "-W", across, "-H", down, QString::fromStdString(pdf), QString::fromStdString(stem)});
        const QImage raster(QString::fromStdString(stem + ".pgm"));
        ASSERT_FALSE(raster.isNull());
        const int midY = static_cast<int>((FrameTop + FrameH / 2) * 1200 / 25.4);
        const int midX = static_cast<int>((FrameLeft + FrameW / 2) * 1200 / 25.4);
        const auto [left, right] = OutsideEdges(raster, true, midY);
        const auto [top, bottom] = OutsideEdges(raster, false, midX);
        const double dot = 25.4 / 600;
        EXPECT_NEAR(left, FrameLeft, dot) << "page " << i + 1;
        EXPECT_NEAR(right, FrameLeft + FrameW, dot) << "page " << i + 1;
        EXPECT_NEAR(top, FrameTop, dot) << "page " << i + 1;
        EXPECT_NEAR(bottom, FrameTop + FrameH, dot) << "page " << i + 1;
        std::printf("page %zu (%.2f x %.2f mm): frame %.4f..%.4f x %.4f..%.4f mm\n", i + 1, w, h,
                    left, right, top, bottom);
    }
}

// The print job on a printer that writes a PDF (the print dialog's "print
// to file") starting on A4, as the dialog leaves it: every sheet is the
// page's own, landscape ones included, and the file carries the album's name.
TEST_F(PdfExport, APrintedFileHasEveryPageOnItsOwnSheet) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const std::vector<Sheet> sheets = {{215.9, 279.4, "P"}, {210, 297, "L"}, {123.45, 200.5, "P"}};
    MakeAlbum(sheets);
    Album.AlbumName = "Penny Blacks";
    const std::string pdf = work.file("printed.pdf");
    auto printer = platform::CreatePdfPrinter(pdf, 210, 297, 600);
    ScriptedProgress progress;
    PrintPages(*printer, progress, {1, 3, 1});
    // Portrait pages first, then the landscape one.
    const std::pair<double, double> expected[] = {{215.9, 279.4}, {123.45, 200.5}, {297, 210}};
    for (int page = 1; page <= 3; ++page) {
        const auto [w, h] = SheetOf(pdf, page);
        EXPECT_NEAR(w, expected[page - 1].first, 0.005) << "page " << page;
        EXPECT_NEAR(h, expected[page - 1].second, 0.005) << "page " << page;
    }
    EXPECT_NE(Run(QStandardPaths::findExecutable("pdfinfo"), {QString::fromStdString(pdf)})
                  .find("Penny Blacks"),
              std::string::npos);
}

} // namespace
