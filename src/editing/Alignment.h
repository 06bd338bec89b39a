#pragma once

// The alignment commands, by the Tag of their menu items and buttons.
enum AlignTag : int {
    atPageLeft = 1,
    atPageCentreH = 2,
    atPageRight = 3,
    atPageTop = 4,
    atPageCentreV = 5,
    atPageBottom = 6,
    atObjectLeft = 100,
    atObjectCentreH = 101,
    atObjectRight = 102,
    atTiledH = 103,
    atGroupedH = 104,
    atObjectTop = 200,
    atObjectCentreV = 201,
    atObjectBottom = 202,
    atTiledV = 203,
    atGroupedV = 204,
    atDistributeH = 300,
    atSnapH = 301,
    atDistributeV = 400,
    atSnapV = 401,
};

// Moves the selected objects of the current page by the rule of `tag`: to
// the content area's edges or centre, to the reference object, spaced
// evenly or by a gap the user types, or onto the grid. A group moves as a
// block. One undo step; objects that would leave the content area stay.
void tbAlign2Click(int tag);

// Reorders the selected objects among the list places they hold so that
// their left edges ('H') or top edges ('V') never decrease along the list.
// Unselected objects keep their places.
void ShuffleObjects(char direction);
