#pragma once

#include "RenderFixture.h"
#include "core/Parsing.h"
#include "document/PageStore.h"
#include "platform/PrintService.h"
#include "platform/Printer.h"
#include "render/PrintJob.h"
#include "support/ScriptedUserPort.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// An album whose pages each carry one mount at a place that tells the page
// apart (page n at x = 10 n mm), written to the page store, and a printer
// that reads back which page it was given.

// Pages of 100 x 100 mm in the orientations given ("P", "L", ...).
inline void MakePrintAlbum(const std::string& workDir,
                           const std::vector<std::string>& orientations) {
    std::filesystem::create_directories(workDir + "/DATA");
    Album.PageNames.clear();
    Album.PageCount = static_cast<int>(orientations.size());
    for (int i = 0; i < Album.PageCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "T%07d", i);
        Album.PageNames.push_back(name);
    }
    for (int i = 0; i < Album.PageCount; ++i) {
        Album.CurrentPage = i;
        Album.PageDesc = str_pagedesc{};
        Album.PageDesc.Width = Album.PageDesc.Height = 100;
        Album.PageDesc.Orientation = orientations[static_cast<size_t>(i)];
        Album.UpdatePageMetrics();
        Album.PageObjects.clear();
        RenderTest::AddShape(okRectangle, 10.0 * (i + 1), 40, 5, 5, 0, clBlack, clBlack);
        SavePage();
    }
    Album.CurrentPage = 0;
    LoadPage();
}

// A printer at 300 dpi on a 100 x 100 mm sheet that records its documents:
// "P[" or "L[" at the start, the page number of every page it was given,
// "]" at the end and "abort" for an aborted document.
class RecordingPrinter final : public platform::Printer {
public:
    explicit RecordingPrinter(bool writesFile = false) : file(writesFile) {}

    void SetOrientation(platform::Orientation o) override { orientation = o; }
    platform::Orientation GetOrientation() const override { return orientation; }
    void SetTitle(const std::string& t) override { title = t; }
    std::string Title() const override { return title; }
    int ResolutionX() const override { return 300; }
    int ResolutionY() const override { return 300; }
    int PhysicalWidth() const override { return 1181; }
    int PhysicalHeight() const override { return 1181; }
    int PhysicalOffsetX() const override { return 0; }
    int PhysicalOffsetY() const override { return 0; }
    bool BeginDoc() override {
        canvas = platform::Canvas::CreateBitmap(1181, 1181, 300);
        log += orientation == platform::Orientation::Portrait ? "P[" : "L[";
        TakeSheet();
        return true;
    }
    bool NewPage() override {
        TakePage();
        if (file) log += orientation == platform::Orientation::Portrait ? "p" : "l";
        TakeSheet();
        return true;
    }
    bool SetPaperSize(double w, double h) override {
        paper = FormatReal(w) + "x" + FormatReal(h);
        return true;
    }
    bool TakesPaper(double w, double h) const override {
        return holds.empty() || FormatReal(w) + "x" + FormatReal(h) == holds;
    }
    std::string PaperName() const override { return holdsName; }
    void EndDoc() override {
        TakePage();
        log += "]";
        canvas.reset();
    }
    void Abort() override {
        log += "abort";
        canvas.reset();
    }
    bool Printing() const override { return canvas != nullptr; }
    platform::Canvas& GetCanvas() override { return *canvas; }
    bool WritesFile() const override { return file; }

    std::string log;
    // Every sheet begun: its paper, portrait side up, and "P" or "L".
    std::vector<std::string> sheets;
    // Called as each sheet begins, in the middle of the job.
    std::function<void()> onSheet;
    // A printer that takes only this paper ("WxH"), by that name; any when empty.
    std::string holds, holdsName;

private:
    void TakeSheet() {
        sheets.push_back(paper + (orientation == platform::Orientation::Portrait ? " P" : " L"));
        if (onSheet) onSheet();
    }

    // The page number from where its mount was printed; the sheet is
    // whitened for the next page.
    void TakePage() {
        const int y = static_cast<int>(42.5 * 300 / 25.4);
        for (int x = 0; x < canvas->Width(); ++x)
            if (canvas->Pixel(x, y) != clWhite) {
                log += std::to_string(static_cast<int>(x * 25.4 / 300 / 10 + 0.5));
                break;
            }
        canvas->SetBrushStyle(platform::BrushStyle::Solid);
        canvas->SetBrushColor(clWhite);
        canvas->FillRect({0, 0, canvas->Width(), canvas->Height()});
    }

    bool file;
    platform::Orientation orientation = platform::Orientation::Portrait;
    std::string title;
    std::string paper = "100x100";
    std::unique_ptr<platform::Canvas> canvas;
};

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

// The print dialog as a test answers it.
class ScriptedPrintService final : public platform::PrintService {
public:
    ScriptedPrintService() { platform::SetPrintService(this); }
    ~ScriptedPrintService() override { platform::SetPrintService(nullptr); }

    platform::Printer& SystemPrinter() override { return printer; }
    std::optional<platform::PrintDialogChoice>
    ShowPrintDialog(const platform::PrintDialogSetup& s) override {
        shown.push_back(s);
        return choice;
    }
    void ShowPrinterSetup() override { ++setups; }

    RecordingPrinter printer;
    std::optional<platform::PrintDialogChoice> choice; // nothing: cancelled
    std::vector<platform::PrintDialogSetup> shown;
    int setups = 0;
};
