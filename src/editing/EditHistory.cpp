/*
 * Keeps a deque of steps with a position, an optional saved position and a running byte total.
 * Record drops the redo steps, then either joins the step into the last one or appends it, and
 * trims the oldest steps while over the limits. Every removal passes the page stems the removed
 * steps named to ReleasePages, which discards the files only of stems that neither the album nor a
 * remaining step still names. The saved position shifts with the steps and becomes empty once its
 * step is gone.
 */
#include "editing/EditHistory.h"

#include "document/PageList.h"

#include <algorithm>
#include <unordered_set>

void TEditHistory::Record(TEditStep step) {
    DropRedoSteps();
    // The last step's byte count is swapped for its count after the join, so bytes stays the sum
    // over all steps.
    if (JoinsLastStep(step)) {
        TEditStep& last = steps.back();
        bytes -= last.Bytes();
        auto& changes = last.Content->Changes;
        for (std::size_t k = 0; k < changes.size(); ++k)
            JoinObjectChange(changes[k], std::move(step.Content->Changes[k]));
        bytes += last.Bytes();
        return;
    }
    bytes += step.Bytes();
    steps.push_back(std::move(step));
    ++position;
    // At least one step always stays, even one larger than MaxBytes alone.
    while (steps.size() > 1 && (steps.size() > limits.MaxSteps || bytes > limits.MaxBytes))
        DropOldest();
}

bool TEditHistory::JoinsLastStep(const TEditStep& step) const {
    // If the album was saved right after the last step, joining would change the state that
    // AtSavedStep reports as saved, so a new step begins instead.
    if (step.Run.empty() || steps.empty() || saved == position) return false;
    const TEditStep& last = steps.back();
    if (last.Run != step.Run || last.Page != step.Page || !last.Content || !step.Content)
        return false;
    if (last.PageList || step.PageList || last.Content->Whole || step.Content->Whole) return false;
    const auto& a = last.Content->Changes;
    const auto& b = step.Content->Changes;
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const auto& x, const auto& y) { return x.Index == y.Index; });
}

void TEditHistory::DropOldest() {
    const std::vector<std::string> pages = steps.front().PagesNamed();
    bytes -= steps.front().Bytes();
    steps.pop_front();
    --position;
    // Example: saved at 3 becomes 2 once the front step goes, while saved at 0 can no longer be
    // reached and becomes empty.
    if (saved) saved = *saved == 0 ? std::nullopt : std::optional(*saved - 1);
    ReleasePages(pages);
}

void TEditHistory::DropRedoSteps() {
    if (!CanRedo()) return;
    std::vector<std::string> pages;
    while (steps.size() > position) {
        const auto named = steps.back().PagesNamed();
        pages.insert(pages.end(), named.begin(), named.end());
        bytes -= steps.back().Bytes();
        steps.pop_back();
    }
    // A save that lay among the dropped redo steps can no longer be returned to.
    if (saved && *saved > position) saved.reset();
    ReleasePages(pages);
}

void TEditHistory::Clear() {
    std::vector<std::string> pages;
    for (const TEditStep& step : steps) {
        const auto named = step.PagesNamed();
        pages.insert(pages.end(), named.begin(), named.end());
    }
    steps.clear();
    position = 0;
    // After Clear, the empty history counts as the saved album.
    saved = 0;
    bytes = 0;
    ReleasePages(pages);
}

bool TEditHistory::KeepsPage(const std::string& page) const {
    return std::any_of(steps.begin(), steps.end(), [&](const TEditStep& step) {
        const auto named = step.PagesNamed();
        return std::find(named.begin(), named.end(), page) != named.end();
    });
}

void TEditHistory::ReleasePages(const std::vector<std::string>& pages) const {
    // The album's own page names start the set of names that must keep their files.
    std::unordered_set<std::string> named(Album.PageNames.begin(), Album.PageNames.end());
    // Most steps name only pages of the album: nothing to look for then.
    if (std::all_of(pages.begin(), pages.end(),
                    [&](const std::string& page) { return named.count(page) > 0; }))
        return;
    // Only when some page is outside the album do the remaining steps' names join the set; a stem
    // is discarded at most once.
    for (const TEditStep& step : steps)
        for (const std::string& page : step.PagesNamed())
            named.insert(page);
    std::unordered_set<std::string> released;
    for (const std::string& page : pages)
        if (!named.count(page) && released.insert(page).second) DiscardPageFiles(page);
}
