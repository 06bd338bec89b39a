/*
 * Runs the command-line tool as a child process against an album built in SetUp, and checks its
 * JSON info output, a byte-for-byte resave and its failure messages. Cli points the child's TMPDIR
 * at the fixture's own tmp folder, so LeftBehind can count the work directories a run leaves
 * there; the info and failure tests expect none. The fixture lays its album out with the same
 * shipped data files the tool reads, so the measurements the tool reports can be compared with the
 * fixture's own.
 */
#include "config/DataFiles.h"
#include "core/Rounding.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/DocumentFixture.h"
#include "document/PageStore.h"
#include "support/ScriptedUserPort.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct CliRun {
    int exitCode;
    QByteArray out, err;
};

// mountrix-cli with its own temporary folder, so that what it leaves behind
// shows, and the given locale.
CliRun Cli(const QStringList& args, const std::string& tmp, const char* locale = "C.UTF-8") {
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    // TMPDIR gives the child a folder that only this fixture uses, so other programs' temporary
    // files are never counted.
    env.insert("TMPDIR", QString::fromStdString(tmp));
    env.insert("LC_ALL", locale);
    process.setProcessEnvironment(env);
    process.start(MOUNTRIX_CLI, args);
    // Waits up to two minutes for the child to finish.
    process.waitForFinished(120000);
    // A crashed child yields -1, which matches no exit code these tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Temporary work directories the tool left in `tmp`.
int LeftBehind(const std::string& tmp) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(tmp))
        n += entry.path().filename().string().starts_with("mountrix-cli-");
    return n;
}

class CliTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // The tool lays pages out with the shipped styles; so does the album made here.
        ASSERT_TRUE(ReadDataFiles(MOUNTRIX_DATA_DIR, Settings));
        fs::create_directories(work.file("DATA"));
        fs::create_directories(work.file("tmp"));
        // Two pages; the second holds a bordered rectangle with a caption.
        Album.PageNames = {"T0000000", "T0000004"};
        Album.PageCount = 2;
        // SavePage stores the first page while it is still empty; only then does CurrentPage move
        // to the second page, which gets the rectangle, so the info test finds no objects on page
        // 0.
        SavePage();
        Album.CurrentPage = 1;
        auto shape = TAlbumObject::Create(okRectangle);
        shape->TextBlocks[0] = Block("<Penny Black>\t", 10);
        shape->SetBorderStyle(1);
        shape->SetFrameLeft(30);
        // 40.5 has a fractional part, so a decimal comma from the locale would show up in the
        // JSON.
        shape->SetFrameTop(40.5);
        shape->SetFrameWidth(25);
        shape->SetFrameHeight(30);
        Album.PageObjects.push_back(std::move(shape));
        Album.AlbumTitle = "Great Britain";
        // Every command must then be given Pw; the failure test tries both leaving it out and its
        // lowercase form.
        Album.AlbumPassword = "Pw";
        SetAlbumPath(album);
        ASSERT_TRUE(SaveAlbumFile());
    }

    ScriptedUserPort port;
    // These initialisers can use work because the DocumentTest base is constructed before any
    // member.
    const std::string album = work.file("gb.mxa");
    const std::string tmp = work.file("tmp");
};

TEST_F(CliTest, InfoDescribesTheAlbumPageByPage) {
    // A German locale must not turn numbers into "40,5", which is no JSON.
    const CliRun run =
        Cli({"info", QString::fromStdString(album), "--password", "Pw"}, tmp, "de_DE.UTF-8");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject info = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(info["title"].toString(), "Great Britain");
    EXPECT_TRUE(info["passwordProtected"].toBool());
    EXPECT_EQ(info["pageCount"].toInt(), 2);
    // currentPage counts from 0: SetUp set CurrentPage to 1, the second page.
    EXPECT_EQ(info["currentPage"].toInt(), 1);
    EXPECT_EQ(info["pageNames"].toArray(), (QJsonArray{"T0000000", "T0000004"}));
    const QJsonArray pages = info["pages"].toArray();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0]["objects"].toArray().isEmpty());
    EXPECT_EQ(pages[1]["name"].toString(), "T0000004");
    EXPECT_DOUBLE_EQ(pages[1]["metrics"]["pageWidth"].toDouble(), Album.PageWidthMM);

    const QJsonArray objects = pages[1]["objects"].toArray();
    ASSERT_EQ(objects.size(), 1);
    const QJsonObject shape = objects[0].toObject();
    EXPECT_EQ(shape["textBlocks"]["above"]["text"].toString(), "<Penny Black>\t");
    EXPECT_DOUBLE_EQ(shape["frame"]["top"].toDouble(), 40.5);
    EXPECT_DOUBLE_EQ(shape["frame"]["width"].toDouble(), 25);
    const double side = shape["insets"]["side"].toDouble();
    EXPECT_GT(side, 0);
    // The outer box widens the frame by the side inset on each edge: a 25 mm frame with a 2 mm
    // inset would give 29 mm.
    EXPECT_NEAR(shape["outer"]["width"].toDouble(), 25 + 2 * side, 1e-9);
    EXPECT_GT(shape["textHeights"]["above"].toDouble(), 0);
    // The pixel rectangle is the outer left edge in mm converted at 96 dpi and passed through
    // RoundUp; an outer left of 28 mm gives 28*96/25.4 ≈ 105.8 before rounding.
    EXPECT_EQ(shape["pixelRect"]["left"].toInt(),
              RoundUp(shape["outer"]["left"].toDouble() * 96 / 25.4));
    EXPECT_EQ(LeftBehind(tmp), 0);
}

TEST_F(CliTest, ResaveWritesTheSameAlbumAndUsesTheGivenWorkDirectory) {
    const std::string copy = work.file("copy.mxa"), workDir = work.file("cli-work");
    fs::create_directories(workDir);
    // The given work directory needs its own copies of these two data files; the bare folder in
    // the failure test lacks them and makes the tool report a corrupt INI or sizes file.
    for (const char* name : {"BORDERS.INI", "sizes.txt"})
        fs::copy_file(DataPath(name), workDir + "/" + name);
    const CliRun run = Cli({"resave", QString::fromStdString(album), QString::fromStdString(copy),
                            "--password", "Pw", "--workdir", QString::fromStdString(workDir)},
                           tmp);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(album));
    // The pages unpacked during the resave land under DATA in the given work directory, not in a
    // temporary one.
    EXPECT_TRUE(FileExists(workDir + "/DATA/T0000004.OBJ"));
}

TEST_F(CliTest, FailuresExitWithTheProgramsMessage) {
    WriteFileBytes(work.file("junk.mxa"), "[Not an album]\r\n");
    fs::create_directories(work.file("bare"));
    const QString gb = QString::fromStdString(album);
    // Each case holds the arguments, the expected exit code and text that stderr must contain;
    // exit 1 marks a problem with the album, its password or the data files, exit 2 one with the
    // command line.
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"info", QString::fromStdString(work.file("junk.mxa"))},
         1,
         "File is not a proper Mountrix album file."},
        {{"info", gb}, 1, "give its --password"},
        {{"info", gb, "--password", "pw"}, 1, "the password does not match"},
        {{"info", gb, "--password", "Pw", "--workdir", QString::fromStdString(work.file("bare"))},
         1,
         "The INI file or the sizes file for Mountrix is corrupt."},
        {{"resave", gb}, 2, "expected 2 file argument(s)"},
        {{"info", gb, "--zoom", "2"}, 2, "--zoom"},
        {{"paint"}, 2, "usage: mountrix-cli"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = Cli(c.args, tmp);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // contains is a substring check, so each message holds only a telling part of the error.
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // A failing run must print nothing at all on stdout.
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Failing runs must remove their temporary work directories too.
    EXPECT_EQ(LeftBehind(tmp), 0);
}

} // namespace
