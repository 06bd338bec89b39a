/*
 * Builds the records of the edit history. KeepObject copies an object with its selection stashed
 * in Mark, and CompareContent later matches those kept copies against the live list by index. When
 * the kinds line up, only the objects that differ are recorded; otherwise the whole list before
 * and after is kept. A descriptor difference is recorded either way, and no difference at all
 * yields nothing.
 */
#include "editing/PageSnapshot.h"

#include "document/ObjectStoredFields.h"

namespace {

bool SameKinds(const ObjectList& a, const ObjectList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] && a[i]->Kind != b[i]->Kind) return false;
    return true;
}

} // namespace

KeptObject KeepObject(const TAlbumObject& object) {
    auto copy = TAlbumObject::Create(object.Kind);
    object.AssignTo(*copy);
    copy->Mark = object.Selected;
    return copy;
}

ObjectList KeepObjects(const ObjectList& objects) {
    ObjectList copies;
    copies.reserve(objects.size());
    for (const auto& object : objects)
        copies.push_back(KeepObject(*object));
    return copies;
}

bool SameObject(const TAlbumObject& a, const TAlbumObject& b) {
    return StoredFields(a) == StoredFields(b);
}

std::optional<TContentChange> CompareContent(const str_pagedesc& descBefore, ObjectList before,
                                             const str_pagedesc& descAfter,
                                             const ObjectList& after) {
    TContentChange change;
    if (!(descBefore == descAfter)) {
        change.DescBefore = std::make_unique<str_pagedesc>(descBefore);
        change.DescAfter = std::make_unique<str_pagedesc>(descAfter);
    }
    if (!SameKinds(before, after)) {
        change.Whole = true;
        // The kept list is moved into the record, while the live list is copied through
        // KeepObjects.
        change.Before = std::move(before);
        change.After = KeepObjects(after);
        return change;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] && !SameObject(*before[i], *after[i]))
            change.Changes.push_back(ObjectChangeBetween(
                static_cast<int>(i), *before[i], before[i]->Mark, *after[i], after[i]->Selected));
    if (change.Changes.empty() && !change.DescBefore) return std::nullopt;
    return change;
}
