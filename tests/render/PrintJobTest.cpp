#include "render/PrintJob.h"

#include "PrintAlbum.h"
#include "render/PrintConfirm.h"

// The print job: portrait pages in one document, landscape ones in a
// second, copies, cancelling and the current page afterwards; and the
// confirmation that sets the job up from the print dialog.

namespace {

class PrintJobTest : public RenderTest {
protected:
    void TearDown() override { RenderTest::TearDown(); }
    ScriptedUserPort port;
};

TEST_F(PrintJobTest, PortraitPagesFirstThenLandscapeInASecondDocument) {
    struct Case {
        std::vector<std::string> pages;
        int copies;
        bool file;
        std::string log;
    } cases[] = {
        {{"P", "L", "P"}, 2, false, "P[1313]L[22]"},
        {{"L", "L"}, 1, false, "L[12]"}, // nothing reaches the printer in portrait
        {{"P", "P"}, 1, false, "P[12]"},
        // A file gets both passes as one document, each page in its own orientation.
        {{"P", "L", "P"}, 2, true, "P[1p3p1p3l2l2]"},
    };
    for (const Case& c : cases) {
        MakePrintAlbum(work.path(), c.pages);
        RecordingPrinter printer(c.file);
        ScriptedProgress progress;
        PrintPages(printer, progress, {1, Album.PageCount, c.copies});
        EXPECT_EQ(printer.log, c.log);
        EXPECT_TRUE(progress.started && progress.finished);
    }
}

// Every sheet is the paper of the page printed on it, turned as the page
// is, whatever the range, the copies or the page before it.
TEST_F(PrintJobTest, EachSheetIsItsPagesPaperInItsOrientation) {
    MakePrintAlbum(work.path(), {"P", "P", "L", "P"});
    const std::pair<double, double> papers[] = {{215.9, 279.4}, {210, 297}, {210, 297}, {150, 200}};
    for (int i = 0; i < 4; ++i) {
        Album.CurrentPage = i;
        LoadPage();
        std::tie(Album.PageDesc.Width, Album.PageDesc.Height) = papers[i];
        SavePage();
    }
    // A spooler gets a job per paper, as it fits every page of a job to one.
    struct Case {
        int from, to, copies;
        bool file;
        std::vector<std::string> sheets;
        std::string log;
    } cases[] = {
        {3, 3, 2, false, {"210x297 L", "210x297 L"}, "L[33]"},
        {3, 3, 2, true, {"210x297 L", "210x297 L"}, "L[3l3]"},
        {1,
         4,
         1,
         false,
         {"215.9x279.4 P", "210x297 P", "150x200 P", "210x297 L"},
         "P[1]P[2]P[4]L[3]"},
        {1, 4, 1, true, {"215.9x279.4 P", "210x297 P", "150x200 P", "210x297 L"}, "P[1p2p4l3]"},
    };
    Album.AlbumName = "Penny Blacks";
    for (const Case& c : cases) {
        RecordingPrinter printer(c.file);
        ScriptedProgress progress;
        PrintPages(printer, progress, {c.from, c.to, c.copies});
        EXPECT_EQ(printer.sheets, c.sheets)
            << c.from << "-" << c.to << (c.file ? " to a file" : "");
        EXPECT_EQ(printer.log, c.log);
        EXPECT_EQ(printer.Title(), "Penny Blacks"); // the document is named after the album
    }
}

TEST_F(PrintJobTest, TheLabelCountsThroughTheRangeInBothPasses) {
    MakePrintAlbum(work.path(), {"P", "L", "P"});
    RecordingPrinter printer;
    ScriptedProgress progress;
    PrintPages(printer, progress, {2, 3, 1});
    EXPECT_EQ(progress.messages,
              (std::vector<std::string>{"Copy # 1 Page 2 of 3", "Copy # 1 Page 3 of 3",
                                        "Copy # 1 Page 2 of 3", "Copy # 1 Page 3 of 3"}));
    EXPECT_EQ(printer.log, "P[3]L[2]");
}

TEST_F(PrintJobTest, CancelEndsThePassAfterThePageAndSkipsTheLandscapePass) {
    MakePrintAlbum(work.path(), {"P", "L", "P", "P"});
    Album.CurrentPage = 2;
    LoadPage();
    RecordingPrinter printer;
    ScriptedProgress progress;
    progress.cancelAt = 3; // while the label shows page 3
    PrintPages(printer, progress, {1, 4, 1});
    EXPECT_EQ(printer.log, "P[1]");
    // The page shown before is current and loaded again.
    EXPECT_EQ(Album.CurrentPage, 2);
    ASSERT_EQ(Album.PageObjects.size(), 1u);
    EXPECT_DOUBLE_EQ(Album.PageObjects[0]->OuterLeft, 30);
}

TEST_F(PrintJobTest, ConfirmationSetsTheRangeAndCapsTheCopies) {
    MakePrintAlbum(work.path(), {"P", "P", "P", "P"});
    Album.CurrentPage = 1;
    ScriptedPrintService service;
    struct Case {
        bool range;
        int from, to, copies;
        bool confirmed;
        PrintJobValues job;
    } cases[] = {
        {true, 2, 3, 20000, true, {2, 3, 10000}},
        {false, 3, 3, 2, true, {1, 4, 2}}, // all pages
        {true, 3, 2, 1, false, {}},        // reversed
        {true, 1, 5, 1, false, {}},        // past the last page
    };
    for (const Case& c : cases) {
        service.choice = platform::PrintDialogChoice{c.range, c.from, c.to, c.copies};
        port.answers.push_back(YesNoCancel::Yes);
        const std::optional<PrintJobValues> job = ConfirmPrint(service, ReadyToPrintMessage);
        EXPECT_EQ(job.has_value(), c.confirmed);
        if (!job) continue;
        EXPECT_EQ(job->FromPage, c.job.FromPage);
        EXPECT_EQ(job->ToPage, c.job.ToPage);
        EXPECT_EQ(job->Copies, c.job.Copies);
    }
    // The dialog opens on the current page of the album.
    const platform::PrintDialogSetup& shown = service.shown.front();
    EXPECT_EQ(shown.FromPage, 2);
    EXPECT_EQ(shown.ToPage, 2);
    EXPECT_EQ(shown.MaxPage, 4);
    EXPECT_EQ(shown.Copies, 1);
    EXPECT_EQ(service.printer.Title(), Album.AlbumName);

    // No to the question: no dialog; a cancelled dialog: no job.
    service.shown.clear();
    port.answers.push_back(YesNoCancel::No);
    EXPECT_FALSE(ConfirmPrint(service, ReadyToPrintMessage).has_value());
    EXPECT_TRUE(service.shown.empty());
    EXPECT_EQ(port.questions.back(), "Ready to print selected page(s) - Continue ?");
    service.choice.reset();
    port.answers.push_back(YesNoCancel::Yes);
    EXPECT_FALSE(ConfirmPrint(service, ReadyToPrintMessage).has_value());
}

TEST_F(PrintJobTest, APaperThePrinterLacksIsNamedBeforePrinting) {
    MakePrintAlbum(work.path(), {"P", "P"});
    Album.CurrentPage = 1;
    LoadPage();
    Album.PageDesc.Width = 210;
    Album.PageDesc.Height = 297;
    SavePage();
    Album.CurrentPage = 0;
    LoadPage();
    ScriptedPrintService service;
    service.printer.holds = "100x100";
    service.printer.holdsName = "Square";
    service.choice = platform::PrintDialogChoice{true, 1, 2, 1};
    for (YesNoCancel answer : {YesNoCancel::No, YesNoCancel::Yes}) {
        port.questions.clear();
        port.answers = {YesNoCancel::Yes, answer};
        EXPECT_EQ(ConfirmPrint(service, ReadyToPrintMessage).has_value(),
                  answer == YesNoCancel::Yes);
        ASSERT_EQ(port.questions.size(), 2u);
        EXPECT_EQ(port.questions[1], "Page 2 is A4; the printer has Square: print anyway?");
    }
    // A range of pages it takes asks nothing more.
    service.choice = platform::PrintDialogChoice{true, 1, 1, 1};
    port.questions.clear();
    port.answers = {YesNoCancel::Yes};
    EXPECT_TRUE(ConfirmPrint(service, ReadyToPrintMessage).has_value());
    EXPECT_EQ(port.questions.size(), 1u);
}

} // namespace
