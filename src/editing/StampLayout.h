#pragma once

#include "document/AlbumState.h"
#include "editing/StampList.h"

#include <array>
#include <string>
#include <vector>

// Album pages from a stamp list: each stamp a rectangle mount whose frame
// has the stamp's size, the list's rows split into balanced rows centred
// across the content area, rows stacked from the top and carried to a new
// page when they do not fit. The mounts of each row form a group.

struct ContentBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};
// The content area of the page in memory.
ContentBox CurrentContentBox();

// Which text block of the mount takes the catalogue number, the
// denomination and the alternate number ("ABION" letters), and whether the
// picture is attached: the choices of the one-stamp import.
struct MountChoices {
    std::array<char, 3> Places{'B', 'N', 'N'};
    bool UseImage = false;
};
// The choices the one-stamp import made last, from the settings.
MountChoices ChoicesFromSettings();

struct LaidOutList {
    std::vector<ObjectList> Pages;
    int Stamps = 0;
    int Rows = 0;
    std::vector<StampListProblem> Problems; // nothing is laid out when there are any
};

// Lays the list out on pages of `area`, `gapAcross` between the mounts of
// a row and `gapDown` between rows (and under a heading).
LaidOutList LayOutStampList(const StampList& list, const ContentBox& area,
                            const MountChoices& choices, double gapAcross, double gapDown);

// "42 stamps, 9 rows, 3 pages".
std::string LayoutSummary(const LaidOutList& laid);
