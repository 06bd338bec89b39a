#pragma once

#include "editing/EditStep.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

// The steps of undo and redo of one album, oldest first. Steps before the
// position can be undone, those from it on redone; a new step drops the
// ones that could be redone. The history keeps at most a number of steps
// and stays under a memory bound, dropping the oldest steps first. Pages
// that only a step still names keep their files until it goes.
class TEditHistory {
public:
    struct Limits {
        std::size_t MaxSteps;
        std::size_t MaxBytes;
    };
    static constexpr Limits UsualLimits{1000, std::size_t{32} << 20};
    explicit TEditHistory(Limits limits = UsualLimits) : limits(limits) {}
    TEditHistory(const TEditHistory&) = delete;
    TEditHistory& operator=(const TEditHistory&) = delete;

    // Adds the step of a command just done. A step of the same run as the
    // last one (and of the same objects) joins it.
    void Record(TEditStep step);

    bool CanUndo() const { return position > 0; }
    bool CanRedo() const { return position < steps.size(); }
    // The step Undo takes back and Redo does again; nullptr when none.
    const TEditStep* NextUndo() const { return CanUndo() ? &steps[position - 1] : nullptr; }
    const TEditStep* NextRedo() const { return CanRedo() ? &steps[position] : nullptr; }
    // "Undo Move", "Redo Delete": the commands' captions with the step they
    // take back or do again; "Undo" and "Redo" when there is none.
    std::string UndoCaption() const { return CanUndo() ? "Undo " + NextUndo()->Name : "Undo"; }
    std::string RedoCaption() const { return CanRedo() ? "Redo " + NextRedo()->Name : "Redo"; }
    // The next step was taken back or done again.
    void StepBack() { --position; }
    void StepForward() { ++position; }

    // Forgets every step (a new album, another one, or the saved copy again).
    void Clear();

    // The album was saved here; the history at this position is the saved
    // album, and leaving it modifies the album again.
    void MarkSaved() { saved = position; }
    // The album differs from its saved copy in a way no step takes back.
    void ForgetSavedStep() { saved.reset(); }
    bool AtSavedStep() const { return saved == position; }

    // Whether a step names this page file stem, so its files must stay.
    bool KeepsPage(const std::string& page) const;

    std::size_t Steps() const { return steps.size(); }
    std::size_t Bytes() const { return bytes; }

private:
    bool JoinsLastStep(const TEditStep& step) const;
    void DropOldest();
    void DropRedoSteps();
    // Removes the files of those pages that neither the album nor a step
    // names any more.
    void ReleasePages(const std::vector<std::string>& pages) const;

    Limits limits;
    std::deque<TEditStep> steps;
    std::size_t position = 0;
    std::optional<std::size_t> saved = 0;
    std::size_t bytes = 0;
};
