#include "PrintAlbum.h"

#include "render/PrintConfirm.h"
#include "render/PrintJob.h"

// The print job: portrait pages in one document, landscape ones in a
// second, copies, cancelling and the current page afterwards; and the
// confirmation that sets the job up from the print dialog.

namespace {

// A progress window that records its texts and can cancel after a number
// of them.
class ScriptedProgress final : public PrintProgress {
public:
    void JobStarted() override { started = true; }
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        if (static_cast<int>(messages.size()) == cancelAt) cancelled = true;
    }
    void ProcessMessages() override {}
    bool Cancelled() const override { return cancelled; }
    void JobFinished() override { finished = true; }

    std::vector<std::string> messages;
    int cancelAt = -1;
    bool cancelled = false;
    bool started = false;
    bool finished = false;
};

class PrintJobTest : public RenderTest {
protected:
    void TearDown() override {
        RenderTest::TearDown();
        ResetDeviceMapping();
        PrintJob = {};
    }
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
        {{"L", "L"}, 1, false, "P[abortL[12]"},
        {{"P", "P"}, 1, false, "P[12]"},
        // A file gets both passes as one document, each page in its own orientation.
        {{"P", "L", "P"}, 2, true, "P[1p3p1p3l2l2]"},
    };
    for (const Case& c : cases) {
        MakePrintAlbum(work.path(), c.pages);
        PrintJob = {1, Album.PageCount, c.copies};
        RecordingPrinter printer(c.file);
        ScriptedProgress progress;
        PrintPages(printer, progress);
        EXPECT_EQ(printer.log, c.log);
        EXPECT_TRUE(progress.started && progress.finished);
    }
}

TEST_F(PrintJobTest, TheLabelCountsThroughTheRangeInBothPasses) {
    MakePrintAlbum(work.path(), {"P", "L", "P"});
    PrintJob = {2, 3, 1};
    RecordingPrinter printer;
    ScriptedProgress progress;
    PrintPages(printer, progress);
    EXPECT_EQ(progress.messages,
              (std::vector<std::string>{"Copy # 1 Page 2 of 3", "Copy # 1 Page 3 of 3",
                                        "Copy # 1 Page 2 of 3", "Copy # 1 Page 3 of 3"}));
    EXPECT_EQ(printer.log, "P[3]L[2]");
}

TEST_F(PrintJobTest, CancelEndsThePassAfterThePageAndSkipsTheLandscapePass) {
    MakePrintAlbum(work.path(), {"P", "L", "P", "P"});
    Album.CurrentPage = 2;
    LoadPage();
    PrintJob = {1, 4, 1};
    RecordingPrinter printer;
    ScriptedProgress progress;
    progress.cancelAt = 3; // while the label shows page 3
    PrintPages(printer, progress);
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
        {false, 3, 3, 2, true, {1, 4, 2}},  // all pages
        {true, 3, 2, 1, false, {}},         // reversed
        {true, 1, 5, 1, false, {}},         // past the last page
    };
    for (const Case& c : cases) {
        PrintJob = {};
        service.choice = platform::PrintDialogChoice{c.range, c.from, c.to, c.copies};
        port.answers.push_back(YesNoCancel::Yes);
        EXPECT_EQ(ConfirmPrint(service, ReadyToPrintMessage), c.confirmed);
        if (!c.confirmed) continue;
        EXPECT_EQ(PrintJob.FromPage, c.job.FromPage);
        EXPECT_EQ(PrintJob.ToPage, c.job.ToPage);
        EXPECT_EQ(PrintJob.Copies, c.job.Copies);
    }
    // The dialog opens on the current page of the album.
    const platform::PrintDialogSetup& shown = service.shown.front();
    EXPECT_EQ(shown.FromPage, 2);
    EXPECT_EQ(shown.ToPage, 2);
    EXPECT_EQ(shown.MaxPage, 4);
    EXPECT_EQ(shown.Copies, 1);
    EXPECT_EQ(service.printer.Title(), "Mountrix Document");

    // No to the question: no dialog; a cancelled dialog: no job.
    service.shown.clear();
    port.answers.push_back(YesNoCancel::No);
    EXPECT_FALSE(ConfirmPrint(service, ReadyToPrintMessage));
    EXPECT_TRUE(service.shown.empty());
    EXPECT_EQ(port.questions.back(), "Ready to print selected page(s) - Continue ?");
    service.choice.reset();
    port.answers.push_back(YesNoCancel::Yes);
    EXPECT_FALSE(ConfirmPrint(service, ReadyToPrintMessage));
}

} // namespace
