/*
 * Runs the tool's render subcommand on the shipped sample album and compares its PNG, pixel for
 * pixel, with what the page view paints in-process for the same page and zoom at 96 dpi. Image
 * sizes are checked as page size in mm times zoom times dpi over 25.4, passed through RoundUp,
 * plus 20 pixels of backdrop. The other tests cover a changed resolution, refused pages and
 * arguments, an image too large to make, and drawing with no display or platform set.
 */
#include "config/DataFiles.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/DocumentFixture.h"
#include "document/PageStore.h"
#include "platform/QtCanvas.h"
#include "render/PageView.h"
#include "render/WholePage.h"

#include <QImage>
#include <QProcess>
#include <filesystem>

// mountrix-cli render draws a page of the sample album exactly as the page
// view paints it in the program.

namespace {

namespace fs = std::filesystem;

struct RenderRun {
    int exitCode;
    std::string err;
};

RenderRun Render(const QStringList& args,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    // env defaults to this process's environment; the headless test passes a stripped copy.
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(MOUNTRIX_CLI, QStringList{"render"} + args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

class RenderCommand : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(ReadDataFiles(MOUNTRIX_DATA_DIR, Settings));
        fs::create_directories(work.file("DATA"));
        WriteFileBytes(work.file("MISSING.BMP"), *ReadFileBytes(DataPath("MISSING.BMP")));
    }

    const QString sample = QString::fromStdString(DataPath("sample.mxa"));
    const std::string png = work.file("page.png");
};

TEST_F(RenderCommand, DrawsThePageAsThePageViewPaintsIt) {
    const RenderRun run =
        Render({sample, "--page", "2", "--zoom", "1.5", "--out", QString::fromStdString(png)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage drawn(QString::fromStdString(png));

    SetAlbumPath(DataPath("sample.mxa"));
    ASSERT_TRUE(LoadAlbumFile());
    // CurrentPage counts from 0, so 1 is the page the tool drew as --page 2.
    Album.CurrentPage = 1;
    ASSERT_TRUE(LoadPage());
    TPageView view;
    // Zoom 1.5 at 96 dpi, the resolution the tool must use when no --dpi is given for the images
    // to match.
    ViewWholePage(view, 1.5, 96, 10);
    const QImage painted = platform::CanvasImage(*PaintPageArea(view));
    ASSERT_EQ(drawn.size(), painted.size());
    // The PNG may load in another pixel format, so it is converted to RGB32 before the exact
    // comparison.
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32), painted);

    // The page plus a margin of backdrop all round.
    EXPECT_EQ(drawn.width(), RoundUp(96 * 210 * 1.5 / 25.4) + 20);
    // A pixel inside that margin must be the backdrop colour.
    EXPECT_EQ(drawn.pixelColor(3, 3), QColor(255, 255, 226));
}

TEST_F(RenderCommand, TheResolutionScalesThePage) {
    const RenderRun run = Render({sample, "--page", "5", "--zoom", "0.5", "--dpi", "200", "--out",
                                  QString::fromStdString(png)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage drawn(QString::fromStdString(png));
    // 200*297*0.5/25.4 ≈ 1169.3 px of page height before RoundUp, plus the 20 px margin; --dpi
    // replaces the 96 used above.
    EXPECT_EQ(drawn.height(), RoundUp(200 * 297 * 0.5 / 25.4) + 20);
}

TEST_F(RenderCommand, RefusesPagesItDoesNotHaveAndIncompleteArguments) {
    const QString out = QString::fromStdString(png);
    const RenderRun missingPage = Render({sample, "--page", "17", "--zoom", "1", "--out", out});
    EXPECT_EQ(missingPage.exitCode, 1);
    // The sample has 16 pages, so page 17 is refused with exit 1 and the count in the message.
    EXPECT_NE(missingPage.err.find("16 page(s)"), std::string::npos) << missingPage.err;
    const RenderRun huge =
        Render({sample, "--page", "1", "--zoom", "8", "--dpi", "1200", "--out", out});
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_NE(huge.err.find("too large"), std::string::npos) << huge.err;
    // Each of these is a usage error with exit 2: no zoom, a zero zoom, a fractional or
    // out-of-range page, a NaN zoom, or no --out.
    for (const QStringList& args :
         {QStringList{sample, "--page", "1", "--out", out},
          QStringList{sample, "--page", "1", "--zoom", "0", "--out", out},
          QStringList{sample, "--page", "1.5", "--zoom", "1", "--out", out},
          QStringList{sample, "--page", "1e300", "--zoom", "1", "--out", out},
          QStringList{sample, "--page", "1", "--zoom", "nan", "--out", out},
          QStringList{sample, "--page", "1", "--zoom", "1"}})
        EXPECT_EQ(Render(args).exitCode, 2) << args.join(' ').toStdString();
    // None of the refused runs may write the PNG.
    EXPECT_FALSE(fs::exists(png));
}

// A server or a build machine has no display, and often no platform set:
// the tool draws there all the same, with nothing said on stderr.
TEST_F(RenderCommand, DrawsWithoutADisplayOrAChosenPlatform) {
    for (const bool platformSetEmpty : {false, true}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        // The second pass sets the platform variable, but to an empty value.
        if (platformSetEmpty) env.insert("QT_QPA_PLATFORM", "");
        // Removed first so that the width check reads this pass's image, not the previous one.
        fs::remove(png);
        const RenderRun run = Render(
            {sample, "--page", "1", "--zoom", "1", "--out", QString::fromStdString(png)}, env);
        EXPECT_EQ(run.exitCode, 0) << platformSetEmpty;
        EXPECT_EQ(run.err, "") << platformSetEmpty;
        // 96*210/25.4 ≈ 793.7 px before RoundUp, plus 20 px of margin.
        EXPECT_EQ(QImage(QString::fromStdString(png)).width(), RoundUp(96 * 210 / 25.4) + 20);
    }
}

} // namespace
