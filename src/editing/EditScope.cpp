#include "editing/EditScope.h"

#include "core/TextFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "editing/EditingState.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"
#include "editing/PageEdits.h"
#include "editing/PageSnapshot.h"
#include "editing/StepReplay.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Scopes opened inside an open one belong to it.
int openScopes = 0;

std::string CurrentPageName() {
    const auto index = static_cast<std::size_t>(Album.CurrentPage);
    return index < Album.PageNames.size() ? Album.PageNames[index] : std::string();
}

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

TEditScope::TEditScope(std::string name, Reach reach)
    : name(std::move(name)), reach(reach), window(CurrentEditorWindow()), view(window.PageView()),
      session(window.Session()) {
    Open();
}

TEditScope::TEditScope(TEditorSession& session, ReplayTag)
    : replay(true), window(CurrentEditorWindow()), view(window.PageView()), session(&session) {
    Open();
}

TEditScope::~TEditScope() {
    if (!outer) return;
    Close();
    --openScopes;
}

void TEditScope::Open() {
    outer = openScopes++ == 0;
    if (!outer) {
        --openScopes;
        return;
    }
    page = CurrentPageName();
    names = Album.PageNames;
    currentPage = Album.CurrentPage;
    desc = Album.PageDesc;
    fields = CurrentAlbumFields();
    kept = KeepObjects(Album.PageObjects);
    live.reserve(Album.PageObjects.size());
    rects.reserve(Album.PageObjects.size());
    for (const auto& object : Album.PageObjects) {
        live.push_back(object.get());
        rects.push_back(object->PixelRect);
    }
    relocated.assign(Album.PageObjects.size(), false);
    if (reach == Reach::AllPages) ReadStoredObjectFiles(objectFiles);
}

void TEditScope::Touch(TAlbumObject& object) {
    const auto index = static_cast<std::size_t>(object.ListIndex);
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
    const auto index = static_cast<std::size_t>(object.ListIndex);
    return index < relocated.size() && relocated[index];
}

void TEditScope::ReadStoredObjectFiles(
    std::vector<std::pair<std::string, std::string>>& into) const {
    // The page in memory is in its files first, so every page is read alike.
    if (!SavePage()) return;
    for (const std::string& stem : Album.PageNames)
        if (auto bytes = ReadFileBytes(PageFileName(stem, ".OBJ")))
            into.emplace_back(stem, std::move(*bytes));
}

TEditStep TEditScope::StepSinceOpening() {
    TEditStep step;
    step.Name = name;
    step.Page = page;
    step.Run = run;
    if (Album.PageNames != names)
        step.PageList = TPageListChange{names, Album.PageNames, currentPage, Album.CurrentPage};
    if (CurrentPageName() == page) {
        step.Content = CompareContent(desc, std::move(kept), Album.PageDesc, Album.PageObjects);
    } else if (const int index = IndexOfPage(page); index >= 0) {
        // The page was left: what it holds now is in its files.
        str_pagedesc storedDesc;
        ObjectList stored;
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
            if (before != objectFiles.end() && before->second != bytes)
                step.StoredPages.push_back({stem, std::move(before->second), std::move(bytes)});
        }
    }
    return step;
}

void TEditScope::EraseWhereItWas(TAlbumObject& object, const platform::Rect& rect, int index) {
    AssignIntersect(view, rect, index);
    Erase(object, view.PageBuffer(), rect);
    view.AddDrawing(rect);
}

void TEditScope::RedrawChanges() {
    std::unordered_map<const TAlbumObject*, std::size_t> now;
    for (std::size_t i = 0; i < Album.PageObjects.size(); ++i)
        now.emplace(Album.PageObjects[i].get(), i);
    view.ClearRDL();
    view.BeginDrawing();
    std::vector<bool> seen(Album.PageObjects.size(), false);
    for (std::size_t i = 0; i < live.size(); ++i) {
        const auto at = now.find(live[i]);
        if (at == now.end()) {
            EraseWhereItWas(*kept[i], rects[i], -1);
            continue;
        }
        seen[at->second] = true;
        TAlbumObject& object = *Album.PageObjects[at->second];
        const int index = static_cast<int>(at->second);
        if (at->second != i || !SameObject(object, *kept[i]) || !(object.PixelRect == rects[i])) {
            EraseWhereItWas(object, rects[i], index);
            view.SetRedrawFlag(index);
        } else if (object.Selected != kept[i]->Mark) {
            if (!object.Selected) object.EraseHandles(view.PageBuffer());
            view.SetRedrawFlag(index);
        }
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) view.SetRedrawFlag(static_cast<int>(i));
    view.RedrawList(false);
}

void TEditScope::Close() {
    Album.RenumberObjects();
    Album.ObjectCount = static_cast<int>(Album.PageObjects.size());
    if (abandoned) {
        ApplyStep(StepSinceOpening(), true);
        newPage = true;
    }
    const auto found = std::find_if(
        Album.PageObjects.begin(), Album.PageObjects.end(),
        [reference = ReferenceObject()](const auto& o) { return o.get() == reference; });
    if (found == Album.PageObjects.end()) SetReferenceObject(nullptr);

    const bool pageChanged = newPage || CurrentPageName() != page || Album.PageNames != names;
    if (pageChanged) {
        window.ShowNewPage();
    } else if (!(Album.PageDesc == desc)) {
        Album.UpdatePageMetrics();
        view.SpoilBackDrop();
        view.MakeBorders();
        view.MakeTitles();
        window.PageLayoutChanged();
    } else {
        RedrawChanges();
    }

    bool changed = false;
    if (!replay && !abandoned) {
        TEditStep step = StepSinceOpening();
        changed = !step.Empty();
        if (changed && session) session->History.Record(std::move(step));
    }
    if (replay || changed) {
        window.SetAMod(session ? !session->History.AtSavedStep() : true);
        window.DrawThumb();
    }
    // The status bar shows the box of one selected object.
    window.UpdateBoxSize(0, 0, 0, 0);
    if (Album.SelectedCount == 1)
        for (const auto& object : Album.PageObjects)
            if (object->Selected)
                window.UpdateBoxSize(object->OuterLeft, object->OuterTop, object->OuterWidth,
                                     object->OuterHeight);
    window.UpdateMenuChecks("UNDO");
    window.UpdateMenuChecks("CCP");
}
