/*
 * Counts, numbers and measures the groups among Album.PageObjects, where any GroupId of 0 or more
 * names a group and a negative one means ungrouped. Every query scans the whole object list again;
 * the measuring functions share the Smallest and Largest templates, which return sentinels when no
 * object matches. GetTotalGroups borrows each object's Dirty flag as scratch and clears it before
 * it returns.
 */
#include "editing/Groups.h"

#include "document/AlbumState.h"
#include "editing/EditingState.h"

#include <algorithm>
#include <set>

namespace {

// Sentinel that Smallest returns when group g has no member.
constexpr double NoMember = 10000;

template <typename Value> double Smallest(int g, Value value) {
    double smallest = NoMember;
    for (const auto& object : Album.PageObjects)
        if (object->GroupId == g) smallest = std::min(smallest, value(*object));
    return smallest;
}

template <typename Value> double Largest(int g, Value value) {
    // For an empty group the width is -1 minus the 10000 sentinel, which gives -10001.
    double largest = -1;
    for (const auto& object : Album.PageObjects)
        if (object->GroupId == g) largest = std::max(largest, value(*object));
    return largest;
}

} // namespace

int GetTotalGroups() {
    int units = 0;
    auto& objects = Album.PageObjects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const TAlbumObject& object = *objects[i];
        // Dirty here means the object belongs to a group that has already been counted.
        if (!object.Selected || object.Dirty) continue;
        ++units;
        if (object.GroupId < 0) continue;
        // Marking from i onward is enough, because the outer loop has already passed the earlier
        // objects; selected members of group 2 at positions 0 and 3 count as one unit.
        for (std::size_t k = i; k < objects.size(); ++k)
            if (objects[k]->GroupId == object.GroupId) objects[k]->Dirty = true;
    }
    // The flags are reset so that the next call starts from a clean slate.
    for (auto& object : objects)
        object->Dirty = false;
    return units;
}

bool GroupsExist() {
    return std::any_of(Album.PageObjects.begin(), Album.PageObjects.end(),
                       [](const auto& object) { return object->Selected && object->GroupId >= 0; });
}

int NewGroupId() {
    std::set<int> used;
    for (const auto& object : Album.PageObjects)
        if (object->GroupId >= 0) used.insert(object->GroupId);
    int id = 0;
    // Gaps are reused: if the used ids are {0, 1, 3}, the result is 2.
    while (used.count(id))
        ++id;
    return id;
}

double GroupLeft(int g) {
    return Smallest(g, [](const TAlbumObject& o) { return o.OuterLeft; });
}
double GroupTop(int g) {
    return Smallest(g, [](const TAlbumObject& o) { return o.OuterTop; });
}
double OGroupLeft(int g) {
    return Smallest(g, [](const TAlbumObject& o) { return o.FrameLeft; });
}
double OGroupTop(int g) {
    return Smallest(g, [](const TAlbumObject& o) { return o.FrameTop; });
}

double GroupWidth(int g) {
    // The right edge of the group's box is the largest outer right edge of its members, so the
    // width is that edge minus the group's left.
    return Largest(g, [](const TAlbumObject& o) { return o.OuterLeft + o.OuterWidth; }) -
           GroupLeft(g);
}

double GroupHeight(int g) {
    return Largest(g, [](const TAlbumObject& o) { return o.OuterTop + o.OuterHeight; }) -
           GroupTop(g);
}

bool NotLocked(const TAlbumObject& object) {
    if (object.SelectLock) return false;
    // A class of objects is locked through the lock letter taken from its kind traits.
    const int letter = KindTraitsOf(object.Kind).LockLetter;
    return !KindLocked(letter);
}

void ClearFlags() {
    for (auto& object : Album.PageObjects)
        object->Mark = false;
}
