/*
 * Runs the tool's export-pdf and calibrate subcommands with XDG_RUNTIME_DIR removed from the
 * environment, and checks what they refuse and the PDFs they write. Each bad export option is
 * tried against the shipped sample album and must leave no output file. Calibration sheets are
 * measured with pdfinfo when it is installed; without it only their exit codes are checked.
 */
#include "core/TextFile.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <gtest/gtest.h>

// export-pdf and calibrate from the command line: what they refuse, and
// the sheets they write.

namespace {

struct CliRun {
    int exitCode;
    std::string err;
};

// As on a machine without a desktop session: no runtime directory.
CliRun Cli(const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt can warn on stderr about a missing runtime directory, and the successful export below
    // requires stderr to be empty.
    env.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(env);
    process.start(MOUNTRIX_CLI, args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

const QString Sample = QString(MOUNTRIX_DATA_DIR) + "/sample.mxa";

TEST(ExportPdfCommand, RefusesBadRangesAndResolutions) {
    TempDir dir;
    const QString out = QString::fromStdString(dir.file("out.pdf"));
    struct Case {
        QStringList extra;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"--pages", "3-2"}, 2, "the range 3-2 is reversed"},
        {{"--pages", "0-2"}, 1, "the album has"},
        {{"--pages", "1-999"}, 1, "the album has"},
        {{"--pages", "a-b"}, 2, "--pages takes"},
        {{"--pages", "-3"}, 2, "--pages takes"},
        {{"--dpi", "10"}, 2, "--dpi takes"},
        {{"--dpi", "600x"}, 2, "--dpi takes"},
        {{"--dpi", "99999"}, 2, "--dpi takes"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(QStringList{"export-pdf", Sample, out} + c.extra);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.extra.join(' ').toStdString() << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // No refused case may leave a partial PDF behind.
        EXPECT_FALSE(FileExists(dir.file("out.pdf")));
    }
    const CliRun fine = Cli({"export-pdf", Sample, out, "--pages", "2-3", "--dpi", "300"});
    ASSERT_EQ(fine.exitCode, 0) << fine.err;
    EXPECT_EQ(fine.err, "") << "nothing but the tool's own words";
    const std::string pdf = *ReadFileBytes(dir.file("out.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // In PDF viewer preferences, /PrintScaling /None asks the print dialog not to scale the pages.
    EXPECT_NE(pdf.find("/PrintScaling /None"), std::string::npos);
}

TEST(CalibrateCommand, WritesOneSheetOfTheChosenPaper) {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    TempDir dir;
    const QString out = QString::fromStdString(dir.file("sheet.pdf"));
    struct Case {
        QString paper;
        // w and h are in mm; 0 marks a paper the tool must refuse.
        double w, h; // mm; 0 when refused
    } cases[] = {{"A4", 210, 297},
                 {"Letter", 215.9, 279.4},
                 {"200.5x250", 200.5, 250},
                 {"100x100", 0, 0},
                 {"A3x", 0, 0}};
    for (const Case& c : cases) {
        // Deleting the sheet first keeps a file from an earlier case from being measured again.
        std::remove(dir.file("sheet.pdf").c_str());
        const CliRun run = Cli({"calibrate", out, "--paper", c.paper});
        if (c.w == 0) {
            EXPECT_NE(run.exitCode, 0) << c.paper.toStdString();
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Without pdfinfo only the exit code is checked.
        if (pdfinfo.isEmpty()) continue;
        QProcess info;
        info.start(pdfinfo, {"-box", out});
        info.waitForFinished(60000);
        const std::string text = info.readAllStandardOutput().toStdString();
        const size_t box = text.find("MediaBox:");
        ASSERT_NE(box, std::string::npos) << text;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The MediaBox is four numbers in points, read after the nine characters of "MediaBox:".
        ASSERT_EQ(std::sscanf(text.c_str() + box + 9, "%lf %lf %lf %lf", &x0, &y0, &x1, &y1), 4);
        // Points become mm by multiplying by 25.4/72: Letter's 612 points give 215.9 mm, well
        // inside the 0.005 mm allowed.
        EXPECT_NEAR((x1 - x0) * 25.4 / 72, c.w, 0.005) << c.paper.toStdString();
        EXPECT_NEAR((y1 - y0) * 25.4 / 72, c.h, 0.005) << c.paper.toStdString();
        // pdfinfo's Pages line must report exactly one page.
        EXPECT_NE(text.find("Pages:           1"), std::string::npos);
    }
}

} // namespace
