/*
 * Runs the tool's layout subcommand on a CSV stamp list and loads the written album back through
 * the ordinary album and page readers. The first test reads the same list in-process with
 * ReadStampList to know which stamps and sizes to expect, then checks every page: objects stay
 * inside the content area, none overlap, each row of shapes is centred, and each stamp's frame has
 * the listed size. The second test checks line-numbered errors, exit codes, and that nothing is
 * written on failure.
 */
#include "config/DataFiles.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/DocumentFixture.h"
#include "document/PageStore.h"
#include "editing/StampList.h"

#include <QProcess>
#include <filesystem>
#include <map>

// mountrix-cli layout makes an album from a stamp list; the album is read
// back here as any other program would read it.

namespace {

namespace fs = std::filesystem;

struct LayoutRun {
    int exitCode;
    std::string out, err;
};

// Prepends the layout subcommand; the child inherits this process's environment unchanged.
LayoutRun Layout(const QStringList& args) {
    QProcess process;
    process.start(MOUNTRIX_CLI, QStringList{"layout"} + args);
    process.waitForFinished(120000);
    // A crashed child yields -1, so it fails every exit-code check.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

class LayoutCommand : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(ReadDataFiles(MOUNTRIX_DATA_DIR, Settings));
        fs::create_directories(work.file("DATA"));
    }
    // Both paths are only computed here; the album file is written by the tool alone.
    const std::string list = DataPath("stamp-list.csv");
    const std::string album = work.file("list.mxa");
};

bool Overlap(const TAlbumObject& a, const TAlbumObject& b) {
    // The comparisons are strict, so boxes that only touch do not overlap: a at 0 with width 10
    // and b at 10 give 10 < 10, which is false.
    return a.OuterLeft < b.OuterLeft + b.OuterWidth && b.OuterLeft < a.OuterLeft + a.OuterWidth &&
           a.OuterTop < b.OuterTop + b.OuterHeight && b.OuterTop < a.OuterTop + a.OuterHeight;
}

} // namespace

TEST_F(LayoutCommand, TheSampleListBecomesCentredRowsInsideTheContentAreaOnA4AndLetter) {
    // The list is read in-process only to know what to expect; an empty Problems list shows the
    // sample itself is valid.
    const StampList expected = ReadStampList(*ReadFileBytes(list), 25, 30);
    ASSERT_TRUE(expected.Problems.empty());
    for (const char* paper : {"A4", "Letter"}) {
        // Both paper sizes write to the same album path, each run replacing the last before it is
        // loaded.
        const LayoutRun run =
            Layout({QString::fromStdString(list), QString::fromStdString(album), "--paper", paper,
                    "--above", "catalog", "--below", "denomination"});
        ASSERT_EQ(run.exitCode, 0) << paper << run.err;
        EXPECT_NE(run.out.find("page 1: "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("24 stamps, "), std::string::npos) << run.out;

        SetAlbumPath(album);
        ASSERT_TRUE(LoadAlbumFile()) << paper;
        const double left = Album.ContentLeft, right = left + Album.ContentWidth;
        const double top = Album.ContentTop, bottom = top + Album.ContentHeight;
        std::map<std::string, std::pair<double, double>> sizes;
        int stamps = 0;
        for (int p = 0; p < Album.PageCount; ++p) {
            str_pagedesc desc;
            ObjectList objects;
            ASSERT_TRUE(ReadStoredPage(p, desc, objects));
            std::map<int, std::pair<double, double>> rows; // group: leftmost, rightmost edge
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const TAlbumObject& o = *objects[i];
                // The 1e-9 allowance absorbs floating-point error where an edge lands exactly on
                // the content border.
                EXPECT_GE(o.OuterLeft, left - 1e-9);
                EXPECT_LE(o.OuterLeft + o.OuterWidth, right + 1e-9);
                EXPECT_GE(o.OuterTop, top - 1e-9);
                EXPECT_LE(o.OuterTop + o.OuterHeight, bottom + 1e-9);
                for (std::size_t j = i + 1; j < objects.size(); ++j)
                    EXPECT_FALSE(Overlap(o, *objects[j])) << paper << " page " << p + 1;
                // Objects that are not shapes take part in the bounds and overlap checks, but not
                // in the stamp count, the sizes or the rows.
                if (!IsShape(o.Kind)) continue;
                ++stamps;
                // The first text block holds the catalog text as "<catalog>\t", the key the later
                // lookup rebuilds; a repeated catalog keeps the last size seen.
                sizes[o.TextBlocks[0].Text] = {o.FrameWidth, o.FrameHeight};
                // Shapes with the same GroupId form one row; the first one seeds both edges and
                // the next two lines widen them.
                auto [at, added] =
                    rows.try_emplace(o.GroupId, o.OuterLeft, o.OuterLeft + o.OuterWidth);
                at->second.first = std::min(at->second.first, o.OuterLeft);
                at->second.second = std::max(at->second.second, o.OuterLeft + o.OuterWidth);
            }
            // A row is centred when its gap to the left content edge equals its gap to the right
            // one within 0.05 mm.
            for (const auto& [group, edges] : rows)
                EXPECT_NEAR(edges.first - left, right - edges.second, 0.05)
                    << paper << " page " << p + 1;
        }
        EXPECT_EQ(stamps, expected.StampCount()) << paper;
        for (const StampListItem& item : expected.Items) {
            if (item.What != StampListItem::Kind::Stamp) continue;
            // The frame must carry the list's width and height exactly, with no rounding.
            const auto size = sizes.find("<" + item.Stamp.Catalog + ">\t");
            ASSERT_NE(size, sizes.end()) << item.Stamp.Catalog;
            EXPECT_DOUBLE_EQ(size->second.first, item.Stamp.Width) << item.Stamp.Catalog;
            EXPECT_DOUBLE_EQ(size->second.second, item.Stamp.Height) << item.Stamp.Catalog;
        }
    }
}

TEST_F(LayoutCommand, ABadListIsReportedLineByLineAndWritesNothing) {
    const std::string bad = work.file("bad.csv");
    ASSERT_TRUE(WriteFileBytes(bad, "catalog,width,height\n1,24,30\n2,2x,30\n3,400,30\n"));
    const LayoutRun run =
        Layout({QString::fromStdString(bad), QString::fromStdString(album), "--paper", "A4"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(
        run.err.find(
            "line 3: the width \"2x\" is not a number\nline 4: the stamp \"3\" is 400 mm wide"),
        std::string::npos)
        << run.err;
    // A list with any problem leaves no album behind.
    EXPECT_FALSE(fs::exists(album));

    const LayoutRun wide =
        Layout({QString::fromStdString(work.file("wide.csv")), QString::fromStdString(album)});
    // wide.csv is never created, so the run fails on reading its input and exits with 1, not the 2
    // of a bad list or option.
    EXPECT_EQ(wide.exitCode, 1); // no such list
    // --above price is refused as a usage error.
    EXPECT_EQ(
        Layout({QString::fromStdString(list), QString::fromStdString(album), "--above", "price"})
            .exitCode,
        2);
}
