/*
 * Brings a stamp list file from disk into the album. LayOutFile reads the file and lays it out
 * using the size defaults and gaps from the settings. After the collector agrees, ImportStampList,
 * inside one edit scope, either fills the current page with the first laid-out page and inserts
 * the rest after it, or inserts all of them after it. StoreListPages instead replaces the album's
 * page list with the laid-out pages. All of them share the global Album state and rely on SavePage
 * and LoadPage to keep the page in memory and its files in step.
 */
#include "editing/StampListImport.h"

#include "config/Settings.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/ObjectKind.h"
#include "document/PageList.h"
#include "document/PageStore.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"

#include <algorithm>
#include <filesystem>

namespace {

// A long list of faults is cut, so that the message still fits the screen.
constexpr std::size_t ProblemsShown = 15;

std::string ProblemText(const std::vector<StampListProblem>& problems) {
    std::string text = "The stamp list cannot be laid out:\n";
    // With 20 problems the first 15 are listed, followed by "... and 5 more.".
    for (std::size_t i = 0; i < std::min(problems.size(), ProblemsShown); ++i)
        text += "\n" + DescribeProblem(problems[i]);
    if (problems.size() > ProblemsShown)
        text += "\n... and " + std::to_string(problems.size() - ProblemsShown) + " more.";
    return text + "\n\nNothing was placed.";
}

bool PageHoldsObjects() {
    // A page holding only decorations counts as empty, so it is filled rather than kept as it is.
    return std::any_of(Album.PageObjects.begin(), Album.PageObjects.end(),
                       [](const auto& o) { return !IsDecoration(o->Kind); });
}

void AppendToPage(ObjectList& objects) {
    for (auto& object : objects) {
        // The objects are moved out of `objects`, which is left holding empty pointers.
        Album.PageObjects.push_back(std::move(object));
        ++Album.ObjectCount;
    }
    Album.RenumberObjects();
}

std::optional<LaidOutList> LayOutFile(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        InfoMessage("Unable to read the stamp list " + path + ".");
        return std::nullopt;
    }
    // Relative picture paths in the list are resolved against the list's own folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const StampList list =
        ReadStampList(*bytes, Settings.DefaultWidth[0], Settings.DefaultHeight[0], folder);
    LaidOutList laid = LayOutStampList(list, CurrentContentBox(), ChoicesFromSettings(),
                                       Settings.OS_Horizontal, Settings.OS_Vertical);
    if (!laid.Problems.empty()) {
        InfoMessage(ProblemText(laid.Problems));
        return std::nullopt;
    }
    return laid;
}

} // namespace

bool InsertPageAfter(const ObjectList& objects) {
    const std::string name = UnusedPageName();
    if (!WritePageWith(name, objects)) {
        InfoMessage("Unable to write the new page's files in " + Album.PageFolder() + ".");
        return false;
    }
    InsertPageName(name, ipAfterCurrent);
    return true;
}

bool StoreListPages(LaidOutList& laid) {
    // The old names are dropped first, so when a write fails the list holds only the pages written
    // so far.
    Album.PageNames.clear();
    // Every page has the same setup.
    const std::string desc = PageDescBytes();
    for (std::size_t i = 0; i < laid.Pages.size(); ++i) {
        // A name is "T" plus the index padded to seven digits: page 0 becomes "T0000000" and page
        // 12 becomes "T0000012".
        const std::string name =
            "T" + std::string(7 - std::to_string(i).size(), '0') + std::to_string(i);
        if (!WritePageWith(name, desc, laid.Pages[i])) {
            InfoMessage("Unable to write the page files in " + Album.PageFolder() + ".");
            return false;
        }
        Album.PageNames.push_back(name);
    }
    Album.PageCount = static_cast<int>(Album.PageNames.size());
    Album.CurrentPage = 0;
    return LoadPage();
}

void ImportStampList(const std::string& path) {
    auto laid = LayOutFile(path);
    if (!laid) return;
    const bool fillCurrent = !PageHoldsObjects();
    const std::string where = fillCurrent ? "Fill this page and insert the rest after it?"
                                          : "Insert the pages after this one?";
    if (!ConfirmYesNo(LayoutSummary(*laid) + ". " + where)) return;

    // One step: Undo takes the whole import back.
    TEditScope scope("Import Stamp List");
    CurrentEditorWindow().DeselectAll();
    // The page in memory is written before anything changes, and again after it is filled, so its
    // files match it before new pages are inserted.
    if (!SavePage()) return;
    SetReferenceObject(nullptr);
    // Each insertion makes the new page current, so the next one lands after it and the pages keep
    // their order; the view then returns to the first page of the import.
    const int first = fillCurrent ? Album.CurrentPage : Album.CurrentPage + 1;
    std::size_t next = 0;
    if (fillCurrent) {
        AppendToPage(laid->Pages[next++]);
        if (!SavePage()) return scope.Abandon();
    }
    for (; next < laid->Pages.size(); ++next)
        if (!InsertPageAfter(laid->Pages[next])) return scope.Abandon();
    Album.CurrentPage = first;
    if (LoadPage()) scope.ShowNewPage();
}
