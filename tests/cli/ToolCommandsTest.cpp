/*
 * Builds a three-page album holding picture links to two missing files and to one existing file, a
 * bookmark, a below text and a text object, then runs the tool's check and search subcommands on
 * it. Output lines are tab-separated with the page first, and the expected strings fix both their
 * content and their order.
 */
#include "config/DataFiles.h"
#include "core/LineList.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/PagesFixture.h"

#include <QProcess>
#include <filesystem>

// mountrix-cli check and search over a small album of three pages.

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode;
    std::string out, err;
};

ToolRun Tool(const QStringList& args) {
    QProcess process;
    process.start(MOUNTRIX_CLI, args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

class ToolCommands : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(ReadDataFiles(MOUNTRIX_DATA_DIR, Settings));
        fs::create_directories(work.file("DATA"));
        // here.bmp only has to exist for its link to count as whole; its two bytes are not a full
        // bitmap.
        WriteFileBytes(work.file("here.bmp"), "BM");
        auto marked = PictureShape(work.file("here.bmp"));
        marked->Bookmark = "Penny reds";
        auto caption = PictureShape("");
        caption->TextBlocks[1] = Block(JoinLineList({"Penny Black"}));
        auto text = TAlbumObject::Create(okTextObject);
        text->TextBlob.Text = JoinLineList({"Two penny blue"});
        // Page 1 holds the bookmarked picture and a link to a missing file, page 2 the caption and
        // the text object, page 3 a line and a circle linked to a missing file.
        WritePages(Objects(std::move(marked), PictureShape("/gone/one.bmp")),
                   Objects(std::move(caption), std::move(text)),
                   Objects(TAlbumObject::Create(okLine), PictureShape("/gone/two.bmp", okCircle)));
        SetAlbumPath(album);
        ASSERT_TRUE(SaveAlbumFile());
    }

    ToolRun Search(const QStringList& more) {
        // Prepends the subcommand and the album path to the given arguments.
        return Tool(QStringList{"search", QString::fromStdString(album)} + more);
    }

    ScriptedUserPort port;
    const std::string album = work.file("gb.mxa");
};

TEST_F(ToolCommands, CheckListsEveryBrokenLinkAndFailsWhenThereIsOne) {
    ToolRun run = Tool({"check", QString::fromStdString(album)});
    EXPECT_EQ(run.exitCode, 1);
    // Each broken link is listed as page, zero-based object index and path; both sit at index 1 of
    // pages 1 and 3, and here.bmp is not listed.
    EXPECT_EQ(run.out, "1\t1\t/gone/one.bmp\n3\t1\t/gone/two.bmp\n");
    EXPECT_NE(run.err.find("2 broken picture link(s)"), std::string::npos) << run.err;

    // Rewriting the album with only the existing link leaves nothing broken.
    WritePages(Objects(PictureShape(work.file("here.bmp"))));
    ASSERT_TRUE(SaveAlbumFile());
    run = Tool({"check", QString::fromStdString(album)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");

    // An album that does not exist also fails with exit 1.
    EXPECT_EQ(Tool({"check", QString::fromStdString(work.file("none.mxa"))}).exitCode, 1);
}

TEST_F(ToolCommands, SearchPrintsTheMatchesOfTheChosenPlacesAndPages) {
    // Each output line is page, place and object index. Matching ignores case, so PENNY finds the
    // bookmark, the below text and the text object; --in narrows the places searched, --pages
    // takes open ranges such as 2- or -1, and a two-word query must match as a whole, so penny
    // black misses Penny reds.
    struct {
        QStringList args;
        std::string out;
    } cases[] = {
        {{"PENNY"}, "1\tBookmark\t0\n2\tBelow Text\t0\n2\tText Object\t1\n"},
        {{"penny", "--in", "text,above"}, "2\tText Object\t1\n"},
        {{"penny", "--pages", "2-"}, "2\tBelow Text\t0\n2\tText Object\t1\n"},
        {{"penny", "--pages", "-1"}, "1\tBookmark\t0\n"},
        {{"penny", "--pages", "9"}, ""}, // past the end: the last page
        {{"gone", "--in", "image"}, "1\tImage Link\t1\n3\tImage Link\t1\n"},
        {{"penny black"}, "2\tBelow Text\t0\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Search(c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out) << c.args.join(' ').toStdString();
    }
    // An unknown place, a range that is not numbers, a blank query and no query at all are usage
    // errors with exit 2.
    for (const QStringList& bad :
         {QStringList{"penny", "--in", "text,margin"}, QStringList{"penny", "--pages", "a-b"},
          QStringList{"  "}, QStringList{}})
        EXPECT_EQ(Search(bad).exitCode, 2) << bad.join(' ').toStdString();
}

} // namespace
