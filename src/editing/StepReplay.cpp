/*
 * Replays a recorded edit step in either direction against the global Album. A step may carry the
 * object files of stored pages, a change of the page list, a change of the page in memory, and
 * album fields; each part is applied only when present. Undo applies these parts in the reverse of
 * redo's order. Every change of page saves the page in memory first and loads the new one after,
 * so edits in memory reach the files before the page changes.
 */
#include "editing/StepReplay.h"

#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "editing/EditScope.h"
#include "editing/EditStep.h"
#include "editing/EditingState.h"

#include <algorithm>

namespace {

int IndexOfPage(const std::string& page) {
    const auto at = std::find(Album.PageNames.begin(), Album.PageNames.end(), page);
    return at == Album.PageNames.end() ? -1 : static_cast<int>(at - Album.PageNames.begin());
}

// Writes the page in memory and reads page `index` instead.
bool GoToPage(int index) {
    // A -1 from IndexOfPage, meaning a page not in the list, makes the step fail; staying on the
    // same page skips the save and load, so the page in memory keeps its state.
    if (index < 0) return false;
    if (index == Album.CurrentPage) return true;
    if (!SavePage()) return false;
    Album.CurrentPage = index;
    return LoadPage();
}

bool SetPageList(const std::vector<std::string>& names, int current) {
    if (!SavePage()) return false;
    Album.PageNames = names;
    Album.PageCount = static_cast<int>(names.size());
    Album.CurrentPage = current;
    return LoadPage();
}

std::unique_ptr<TAlbumObject> Restored(const TAlbumObject& kept) {
    auto object = TAlbumObject::Create(kept.Kind);
    // A new object is made from the kept one, so the history's copy stays unchanged for the next
    // undo or redo.
    kept.AssignTo(*object);
    return object;
}

void ApplyContent(const TContentChange& change, bool back) {
    // Selection and the reference object are cleared first, then set again from the step, so that
    // the first selected object in page order becomes the reference.
    for (auto& object : Album.PageObjects)
        object->SetSelected(false);
    SetReferenceObject(nullptr);
    if (change.DescBefore) {
        Album.PageDesc = back ? *change.DescBefore : *change.DescAfter;
        Album.UpdatePageMetrics();
    }
    std::vector<std::pair<TAlbumObject*, bool>> selection;
    if (change.Whole) {
        Album.PageObjects.clear();
        for (const auto& kept : back ? change.Before : change.After) {
            Album.PageObjects.push_back(Restored(*kept));
            selection.emplace_back(Album.PageObjects.back().get(), kept->Mark);
        }
    } else {
        for (const TObjectChange& one : change.Changes) {
            const auto index = static_cast<std::size_t>(one.Index);
            // A change whose index lies beyond the page's objects is skipped.
            if (index >= Album.PageObjects.size()) continue;
            ApplyObjectChange(one, *Album.PageObjects[index], back);
            selection.emplace_back(Album.PageObjects[index].get(),
                                   back ? one.SelectedBefore : one.SelectedAfter);
        }
    }
    Album.RenumberObjects();
    Album.ObjectCount = static_cast<int>(Album.PageObjects.size());
    for (auto& [object, selected] : selection) {
        object->SetSelected(selected);
        if (object->Selected && !ReferenceObject()) SetReferenceObject(object);
    }
}

bool WriteObjectFiles(const std::vector<TStoredPageChange>& pages, bool back) {
    // The page in memory is saved first and read again last, so it shows what was written into its
    // files.
    if (!SavePage()) return false;
    for (const TStoredPageChange& page : pages)
        if (!SaveObjectFile(IndexOfPage(page.Page), back ? page.Before : page.After)) return false;
    return LoadPage();
}

bool TakeBack(const TEditStep& step) {
    // Undo reverses redo's order: the stored files and the old page list come first, so that
    // step.Page is looked up among the names as they were before the step.
    if (!step.StoredPages.empty() && !WriteObjectFiles(step.StoredPages, true)) return false;
    if (step.PageList) {
        const auto& list = *step.PageList;
        if (!SetPageList(list.NamesBefore, list.CurrentBefore)) return false;
    }
    if (!GoToPage(IndexOfPage(step.Page))) return false;
    if (step.Content) ApplyContent(*step.Content, true);
    if (step.Fields) SetAlbumFields(step.Fields->first);
    return true;
}

bool DoAgain(const TEditStep& step) {
    // Redo looks up step.Page before the new page list is set, and writes the stored files last.
    if (!GoToPage(IndexOfPage(step.Page))) return false;
    if (step.Content) ApplyContent(*step.Content, false);
    if (step.Fields) SetAlbumFields(step.Fields->second);
    if (step.PageList) {
        const auto& list = *step.PageList;
        if (!SetPageList(list.NamesAfter, list.CurrentAfter)) return false;
    }
    return step.StoredPages.empty() || WriteObjectFiles(step.StoredPages, false);
}

} // namespace

bool ApplyStep(const TEditStep& step, bool back) {
    return back ? TakeBack(step) : DoAgain(step);
}
