/*
 * Undo and Redo replay a history step inside a replay scope and move the history position only
 * when the step applied. NewPageName picks a stem that neither the album's page list nor the
 * history uses.
 */
#include "editing/EditorSession.h"

#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "editing/EditScope.h"
#include "editing/EditorWindow.h"
#include "editing/StepReplay.h"

#include <algorithm>
#include <cstdio>

bool TEditorSession::Undo() {
    const TEditStep* step = History.NextUndo();
    if (!step) return false;
    // The scope closes only when the function returns, after StepBack, so its redraw and modified
    // mark see the new history position.
    TEditScope scope(*this, TEditScope::ReplayTag{});
    if (!ApplyStep(*step, true)) return false;
    History.StepBack();
    return true;
}

bool TEditorSession::Redo() {
    const TEditStep* step = History.NextRedo();
    if (!step) return false;
    TEditScope scope(*this, TEditScope::ReplayTag{});
    if (!ApplyStep(*step, false)) return false;
    History.StepForward();
    return true;
}

std::string TEditorSession::NewPageName() const {
    std::string name = ::NewPageName();
    auto taken = [&](const std::string& stem) {
        return History.KeepsPage(stem) || std::find(Album.PageNames.begin(), Album.PageNames.end(),
                                                    stem) != Album.PageNames.end();
    };
    // The candidates are "T" with the number zero-padded to seven digits, starting at the page
    // count. For example, a page count of 12 tries T0000012, then T0000013, and so on.
    for (int n = Album.PageCount; taken(name); ++n) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "T%7.7d", n);
        name = buffer;
    }
    return name;
}

std::string UnusedPageName() {
    const TEditorSession* session = CurrentEditorWindow().Session();
    return session ? session->NewPageName() : NewPageName();
}
