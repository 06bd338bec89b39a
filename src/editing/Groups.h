#pragma once

class TAlbumObject;

// Groups and selection units of the current page. A group is every object
// whose GroupId is the same number (>= 0); members are selected and moved
// together, so several commands count and measure groups rather than
// objects.

// The selected ungrouped objects plus the groups that have selected members.
int GetTotalGroups();
// Whether some selected object belongs to a group.
bool GroupsExist();
// The smallest non-negative number that no object of the page uses as its
// group.
int NewGroupId();

// The group box from the outer boxes of the members of group g: left and top
// are 10000 when the group has no member.
double GroupLeft(int g);
double GroupTop(int g);
double GroupWidth(int g);
double GroupHeight(int g);
// The smallest frame position among the members of group g (10000 when none).
double OGroupLeft(int g);
double OGroupTop(int g);

// False when the object may not be selected by the rubber band, Select All
// or Inverse: its own selection lock, or its class locked in KindLocks.
bool NotLocked(const TAlbumObject& object);
// Clears the Mark scratch flag of every object of the page.
void ClearFlags();
