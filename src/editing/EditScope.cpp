/*
 * Turns one editing command into one undo step and one redraw. On opening, the outermost scope of
 * the window notes the current page name, page list, page description and album fields, a copy of
 * every object or empty slots for copies, and each object's pointer, pixel rectangle and
 * selection. Nested scopes forward to it through window.openScope, so a command that runs others
 * forms a single step. When the outermost scope is destroyed, Close renumbers the objects, chooses
 * how much to redraw, records the difference since opening in the session's history, and refreshes
 * the modified flag, the thumbnail, the status bar and the menus.
 */
#include "editing/EditScope.h"

#include "core/TextFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "editing/EditingState.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"
#include "editing/PageGeometry.h"
#include "editing/PageSnapshot.h"
#include "editing/Selection.h"
#include "editing/StepReplay.h"
#include "render/PageView.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace {

// Gives an empty name when CurrentPage lies outside the page list.
std::string CurrentPageName() {
    const auto index = static_cast<std::size_t>(Album.CurrentPage);
    return index < Album.PageNames.size() ? Album.PageNames[index] : std::string();
}

// The index of the first page with that name, or -1 when none has it.
int IndexOfPage(const std::string& page) {
    const auto at = std::find(Album.PageNames.begin(), Album.PageNames.end(), page);
    return at == Album.PageNames.end() ? -1 : static_cast<int>(at - Album.PageNames.begin());
}

} // namespace

TAlbumFields CurrentAlbumFields() {
    return {Album.AlbumTitle, Album.AlbumAuthor,   Album.AlbumCompany,
            Album.AlbumEMail, Album.AlbumComments, Album.AlbumPassword};
}

void SetAlbumFields(const TAlbumFields& f) {
    Album.AlbumTitle = f.Title;
    Album.AlbumAuthor = f.Author;
    Album.AlbumCompany = f.Company;
    Album.AlbumEMail = f.EMail;
    Album.AlbumComments = f.Comments;
    Album.AlbumPassword = f.Password;
}

// The window and its view are bound here, so the scope works on the window that was current when
// it opened.
TEditScope::TEditScope(std::string name, Reach reach)
    : name(std::move(name)), reach(reach), window(CurrentEditorWindow()), view(window.PageView()),
      session(window.Session()) {
    Open();
}

// A replay scope has no name and records no step, but its Close still redraws and sets the
// modified flag from the history.
TEditScope::TEditScope(TEditorSession& session, ReplayTag)
    : replay(true), window(CurrentEditorWindow()), view(window.PageView()), session(&session) {
    Open();
}

TEditScope::~TEditScope() {
    // An inner scope leaves all closing to the outermost one, which alone set window.openScope.
    if (outerScope) return;
    Close();
    window.openScope = nullptr;
}

void TEditScope::Open() {
    // An inner scope takes no snapshots of its own; its Touch and Relocated calls go to the outer
    // scope.
    if (window.openScope) {
        outerScope = window.openScope;
        return;
    }
    window.openScope = this;
    page = CurrentPageName();
    names = Album.PageNames;
    currentPage = Album.CurrentPage;
    desc = Album.PageDesc;
    fields = CurrentAlbumFields();
    const std::size_t count = Album.PageObjects.size();
    // NamedObjects starts with empty slots that Touch fills at first touch, while the other
    // reaches copy the whole page now, which is what lets RedrawChanges find objects removed
    // later.
    if (reach == Reach::NamedObjects)
        kept.resize(count);
    else
        kept = KeepObjects(Album.PageObjects);
    live.reserve(count);
    rects.reserve(count);
    selected.reserve(count);
    // live, rects and selected run in parallel, indexed by each object's list place at opening.
    for (const auto& object : Album.PageObjects) {
        live.push_back(object.get());
        rects.push_back(PixelRectOf(*object, view.Mapping()));
        selected.push_back(object->Selected);
    }
    relocated.assign(count, false);
    // AllPages also keeps every page's stored object file, so changes to pages not in memory can
    // be recorded.
    if (reach == Reach::AllPages) ReadStoredObjectFiles(objectFiles);
}

void TEditScope::Touch(TAlbumObject& object) {
    if (outerScope) return outerScope->Touch(object);
    // For NamedObjects the list index is only a first guess; if the object moved in the list, its
    // pointer is searched among those taken at opening.
    auto index = static_cast<std::size_t>(object.ListIndex);
    if (reach == Reach::NamedObjects) {
        if (index >= live.size() || live[index] != &object)
            index = static_cast<std::size_t>(std::find(live.begin(), live.end(), &object) -
                                             live.begin());
        assert(index < live.size() && "only objects on the page when the scope opened");
        if (index >= live.size()) return;
        // The copy is made only on the first touch, so it holds the object as it was before this
        // scope changed it; its Mark holds the selection it had at opening.
        if (!kept[index]) {
            kept[index] = KeepObject(object);
            kept[index]->Mark = selected[index];
        }
    }
    // The list may have grown since opening, so the flags grow with it.
    if (index >= relocated.size()) relocated.resize(index + 1, false);
    relocated[index] = true;
}

void TEditScope::Relocate(TAlbumObject& object, std::optional<double> left,
                          std::optional<double> top) {
    Touch(object);
    if (left) object.SetOuterLeft(*left);
    if (top) object.SetOuterTop(*top);
}

void TEditScope::MoveBy(TAlbumObject& object, double dx, double dy) {
    Relocate(object, object.OuterLeft + dx, object.OuterTop + dy);
}

bool TEditScope::Relocated(const TAlbumObject& object) const {
    // Touch forwards to the outermost scope, so only that scope's flags are ever set and only they
    // are read here.
    const TEditScope& scope = Outermost();
    const auto index = static_cast<std::size_t>(object.ListIndex);
    return index < scope.relocated.size() && scope.relocated[index];
}

void TEditScope::ReadStoredObjectFiles(
    std::vector<std::pair<std::string, std::string>>& into) const {
    // The page in memory is in its files first, so every page is read alike.
    if (!SavePage()) return;
    // A stem whose file cannot be read is left out; a stem missing from either list is never
    // reported as changed.
    for (const std::string& stem : Album.PageNames)
        if (auto bytes = ReadFileBytes(PageFileName(stem, ".OBJ")))
            into.emplace_back(stem, std::move(*bytes));
}

TEditStep TEditScope::StepSinceOpening() {
    TEditStep step;
    step.Name = name;
    step.Page = page;
    step.Run = run;
    // Both lists and both current indices are stored, so the step can restore which page was
    // shown.
    if (Album.PageNames != names)
        step.PageList = TPageListChange{names, Album.PageNames, currentPage, Album.CurrentPage};
    if (CurrentPageName() == page) {
        // kept is moved into the comparison here, so RedrawChanges must run before this call, as
        // Close orders it.
        step.Content = CompareContent(desc, std::move(kept), Album.PageDesc, Album.PageObjects);
    } else if (const int index = IndexOfPage(page); index >= 0) {
        // The page was left: what it holds now is in its files.
        str_pagedesc storedDesc;
        ObjectList stored;
        // If the left page cannot be read back, the step carries no content change for it.
        if (ReadStoredPage(index, storedDesc, stored)) {
            for (auto& object : stored)
                object->Layout();
            step.Content = CompareContent(desc, std::move(kept), storedDesc, stored);
        }
    }
    if (const TAlbumFields now = CurrentAlbumFields(); !(now == fields))
        step.Fields = std::make_unique<std::pair<TAlbumFields, TAlbumFields>>(fields, now);
    if (reach == Reach::AllPages) {
        std::vector<std::pair<std::string, std::string>> now;
        ReadStoredObjectFiles(now);
        for (auto& [stem, bytes] : now) {
            const auto before = std::find_if(objectFiles.begin(), objectFiles.end(),
                                             [&](const auto& file) { return file.first == stem; });
            // Only stems present both at opening and now are compared; a page added or removed
            // meanwhile gives no stored entry.
            if (before != objectFiles.end() && before->second != bytes)
                step.StoredPages.push_back({stem, std::move(before->second), std::move(bytes)});
        }
    }
    return step;
}

std::vector<RealRect> TEditScope::RedrawChanges() {
    std::vector<RealRect> changed;
    const ObjectList& objects = Album.PageObjects;
    // Where each object the scope found is in the list now, or size() when
    // it is gone; mostly they are all where they were.
    std::vector<std::size_t> now(live.size(), objects.size());
    // Example: live [A, B, C] with list [A, C] after B was deleted gives now = [0, 2, 1], where 2
    // (the list size) marks B as gone.
    if (objects.size() == live.size() &&
        std::equal(live.begin(), live.end(), objects.begin(),
                   [](const TAlbumObject* a, const auto& b) { return a == b.get(); })) {
        for (std::size_t i = 0; i < live.size(); ++i)
            now[i] = i;
    } else {
        std::unordered_map<const TAlbumObject*, std::size_t> at;
        for (std::size_t i = 0; i < objects.size(); ++i)
            at.emplace(objects[i].get(), i);
        for (std::size_t i = 0; i < live.size(); ++i)
            if (const auto found = at.find(live[i]); found != at.end()) now[i] = found->second;
    }
    view.ClearRDL();
    view.BeginDrawing();
    // seen marks the list places claimed by objects from the opening; any place left unclaimed
    // holds an object added during the scope.
    std::vector<bool> seen(objects.size(), false);
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (now[i] == objects.size()) {
            // Gone: only a scope that kept every object sees one go.
            view.RedrawArea(rects[i]);
            changed.push_back(OuterBox(*kept[i]));
            continue;
        }
        seen[now[i]] = true;
        TAlbumObject& object = *objects[now[i]];
        const int index = static_cast<int>(now[i]);
        // An object the scope holds no copy of was not changed.
        const bool altered = kept[i] && !SameObject(object, *kept[i]);
        // An object that moved in the list, differs from its copy, or covers other pixels is
        // redrawn where it was and where it is, and both outer boxes are passed on for the
        // thumbnail.
        if (now[i] != i || altered || !(PixelRectOf(object, view.Mapping()) == rects[i])) {
            view.RedrawArea(rects[i]);
            view.SetRedrawFlag(index);
            if (kept[i]) changed.push_back(OuterBox(*kept[i]));
            changed.push_back(OuterBox(object));
        } else if (object.Selected != selected[i]) {
            view.SetRedrawFlag(index);
        }
    }
    // Added objects are drawn, and their boxes count as changed.
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) {
            view.SetRedrawFlag(static_cast<int>(i));
            changed.push_back(OuterBox(*objects[i]));
        }
    view.RedrawList(false);
    return changed;
}

// The status bar shows the box of the only selected object.
void TEditScope::ShowSelectionBox() {
    if (const TAlbumObject* o = SingleSelected())
        window.UpdateBoxSize(o->OuterLeft, o->OuterTop, o->OuterWidth, o->OuterHeight);
    else
        window.UpdateBoxSize(0, 0, 0, 0);
}

void TEditScope::Close() {
    // ListIndex and ObjectCount are brought up to date before the step, the redraw and the
    // assertion read them.
    Album.RenumberObjects();
    Album.ObjectCount = static_cast<int>(Album.PageObjects.size());
    assert((reach != Reach::NamedObjects || Album.ObjectCount == static_cast<int>(live.size())) &&
           "a scope of named objects adds and removes none");
    // An abandoned command passes its own changes since opening to ApplyStep and has the page
    // shown anew; no step is recorded for it.
    if (abandoned) {
        ApplyStep(StepSinceOpening(), true);
        newPage = true;
    }
    const auto found = std::find_if(
        Album.PageObjects.begin(), Album.PageObjects.end(),
        [reference = ReferenceObject()](const auto& o) { return o.get() == reference; });
    // A reference object that is no longer in the list is cleared.
    if (found == Album.PageObjects.end()) SetReferenceObject(nullptr);

    // There are three levels of redraw: a different page or page list shows the page anew, a
    // changed page description rebuilds borders, titles and layout, and otherwise only the changed
    // objects are redrawn; only this last case lets the thumbnail redraw in parts.
    const bool pageChanged = newPage || CurrentPageName() != page || Album.PageNames != names;
    bool wholeThumb = true;
    std::vector<RealRect> changedParts;
    if (pageChanged) {
        window.ShowNewPage();
    } else if (!(Album.PageDesc == desc)) {
        Album.UpdatePageMetrics();
        view.SpoilBackDrop();
        view.MakeBorders();
        view.MakeTitles();
        window.PageLayoutChanged();
    } else {
        changedParts = RedrawChanges();
        wholeThumb = false;
    }

    bool changed = false;
    if (!replay && !abandoned) {
        TEditStep step = StepSinceOpening();
        // An empty step is not recorded, and the modified flag and thumbnail stay as they were.
        changed = !step.Empty();
        if (changed && session) session->History.Record(std::move(step));
    }
    if (replay || changed) {
        // Without a session, any change marks the album modified.
        window.SetAMod(session ? !session->History.AtSavedStep() : true);
        // Only the objects that changed are drawn again in the thumbnail.
        if (wholeThumb)
            window.DrawThumb();
        else if (!changedParts.empty())
            window.DrawThumbParts(changedParts);
    }
    // The status bar and menu items are refreshed on every close, changed or not; this is how a
    // Copy brings Paste's items up to date.
    ShowSelectionBox();
    window.UpdateMenuChecks("UNDO");
    window.UpdateMenuChecks("CCP");
}
