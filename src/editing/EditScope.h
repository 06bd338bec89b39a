#pragma once

#include "core/Records.h"
#include "editing/EditStep.h"
#include "platform/Geometry.h"
#include "render/ViewMapping.h"

#include <optional>
#include <string>
#include <vector>

class EditorWindow;
class TEditorSession;
class TPageView;

// One change of the album by one command, from the moment the command
// opens it to the end of its block. The command changes the page (its
// objects, its descriptor, the page list, the album's properties) while
// the scope is open; at its end the scope
//   - redraws what changed: each changed object is erased where it was and
//     drawn where it is, with whatever it uncovered or now covers; a page
//     left or a new page list shows the page anew;
//   - records one step of the edit history, named after the command, with
//     only what changed; a scope that changed nothing records nothing;
//   - marks the album modified (or not, back at the saved step), and
//     brings the menu items, buttons and the thumbnail up to date.
// A scope opened while another is open is part of the outer one: what it
// is told (a run key, a new page, a failure) is told to the outer one.
class TEditScope {
public:
    enum class Reach {
        Page,     // the current page, the page list and the album's properties
        AllPages, // also the objects of every other page (walks that rewrite pages)
        // Only the objects handed to Relocate, MoveBy or Touch before they
        // change, and the selection: for commands that add, remove or
        // reorder no object and change nothing else (a move, a nudge). Only
        // those objects are copied and compared, not the whole page.
        NamedObjects,
    };
    explicit TEditScope(std::string name, Reach reach = Reach::Page);
    ~TEditScope();
    TEditScope(const TEditScope&) = delete;
    TEditScope& operator=(const TEditScope&) = delete;

    // Moves the object to a new left and/or top (rounded to hundredths).
    void Relocate(TAlbumObject& object, std::optional<double> left, std::optional<double> top);
    void MoveBy(TAlbumObject& object, double dx, double dy);
    // Notes the object as changed in place by the caller (its size or
    // kind); called before the change.
    void Touch(TAlbumObject& object);
    // Whether the object was relocated or touched in this scope.
    bool Relocated(const TAlbumObject& object) const;

    // Steps with the same run key one after another become one step (the
    // nudges of one selection).
    void JoinRun(std::string key) { Outermost().run = std::move(key); }
    // The page is shown anew at the end (it was rebuilt as a whole).
    void ShowNewPage() { Outermost().newPage = true; }
    // The command failed part way: the album goes back to how it was when
    // the scope opened, and nothing is recorded.
    void Abandon() { Outermost().abandoned = true; }

private:
    friend class TEditorSession;
    // A scope that replays a step of the history: it redraws and marks,
    // but records nothing.
    struct ReplayTag {};
    TEditScope(TEditorSession& session, ReplayTag);

    void Open();
    void Close();
    // Redraws what changed on the page; returns the boxes (page
    // millimetres) where objects were and are now drawn differently.
    std::vector<RealRect> RedrawChanges();
    void ShowSelectionBox();
    TEditStep StepSinceOpening();
    // The scope that does the work: this one, or the outer one it is part of.
    TEditScope& Outermost() { return outerScope ? *outerScope : *this; }
    const TEditScope& Outermost() const { return outerScope ? *outerScope : *this; }
    void ReadStoredObjectFiles(std::vector<std::pair<std::string, std::string>>& into) const;

    std::string name;
    Reach reach = Reach::Page;
    TEditScope* outerScope = nullptr; // set inside another scope: that one does the work
    bool replay = false;
    bool newPage = false;
    bool abandoned = false;
    std::string run;
    EditorWindow& window;
    TPageView& view;
    TEditorSession* session;

    // The album as the scope found it.
    std::string page;
    std::vector<std::string> names;
    int currentPage = 0;
    str_pagedesc desc;
    TAlbumFields fields;
    ObjectList kept;                 // copies of the page's objects (NamedObjects: of those named)
    std::vector<TAlbumObject*> live; // the objects themselves
    std::vector<platform::Rect> rects;                            // where they were drawn
    std::vector<bool> selected;                                   // whether they were selected
    std::vector<std::pair<std::string, std::string>> objectFiles; // AllPages: page, bytes
    std::vector<bool> relocated;                                  // by list index
};

// The album's properties as they are now.
TAlbumFields CurrentAlbumFields();
void SetAlbumFields(const TAlbumFields& fields);
