#pragma once

#include "core/Records.h"
#include "core/TextFile.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TAlbumObject;

// One line of text in the stored multi-line form of text blocks.
std::string OneLineText(std::string_view text);

inline constexpr const char* NoTallyraMessage = "There is no Tallyra information available.";
inline constexpr const char* InvalidStampSizeMessage =
    "The stamp size on the clipboard is not valid (a width and a height of 0.01 to 1000 mm are "
    "expected).";
inline constexpr const char* OwnAreaMessage =
    "Each Tallyra text attribute must be placed in its own area.";

// Whether a path names a picture file that can be read (a regular file).
using PictureProbe = std::function<bool(const std::string&)>;

// Reads Tallyra's clipboard text into `stamp`: the first line, fields
// separated by "~" (picture, catalogue number, denomination, width, height
// and an optional alternate catalogue number), each trimmed. A missing,
// empty or zero size takes the default. Anything but Read leaves `stamp`
// untouched: a text of fewer than four "~" is no Tallyra text, a size that
// is not a number up to 1000 mm (1e308, nan, "wide") or that rounds to
// 0.00 mm (0.004) an invalid size.
//
// A "~" inside the picture path (a short Windows name, a backup copy) would
// shift every field after it; when the first field names no picture but
// the first fields joined again by "~" do, they are read as the path.
enum class TallyraReading { Read, NotTallyra, InvalidSize };
TallyraReading ReadTallyraText(std::string_view text, str_Tallyra& stamp, double defaultWidth,
                               double defaultHeight, const PictureProbe& isPicture = FileExists);

// The import's first step: the clipboard's text into `stamp`, the stamp
// last received from the inventory program Tallyra, with the rectangle's
// default size for missing sizes. An import overwrites what its clipboard
// line reaches and keeps the rest (the editor session keeps the stamp, and
// every import reads the clipboard again). Says so and answers false when
// the clipboard holds nothing usable.
bool ReadTallyraClipboard(str_Tallyra& stamp);

// Where each text goes: a letter of "ABION" (Above, Below, Inside, On the
// picture, None). The settings keep the letter's position in it.
inline constexpr std::string_view TallyraLocations = "ABION";
// The letter's position, or -1.
int LocationIndex(char letter);
// The letter at a position; a position outside the five gives no letter (0).
char LocationLetter(int index);
// Whether two of the texts were put in the same block ("None" may be
// chosen for any number of them).
bool LocationsClash(const std::array<char, 3>& letters);

// The preview's picture: Tallyra's own placeholder ("stamp2.bmp"), a file
// found, or none. The placeholder and a missing file attach nothing, so
// their path is emptied in `stamp`.
enum class TallyraPicture { Placeholder, Found, Missing };
TallyraPicture SettleTallyraPicture(str_Tallyra& stamp, const PictureProbe& isPicture = FileExists);

// What the import dialog was closed with.
struct TallyraChoices {
    std::array<char, 3> Places{'N', 'N', 'N'}; // catalogue number, denomination, alternate number
    bool UseImage = false;
    std::string WidthText;
    std::string HeightText;
};

// Takes the dialog's choices into `stamp` and makes them the next import's
// defaults in `settings`. A size text that is no positive number keeps the
// size from the clipboard; a size still unknown takes the rectangle's.
void AcceptTallyraChoices(const TallyraChoices& choices, str_Tallyra& stamp, str_ini& settings);

// The mount for a stamp: a rectangle from the defaults whose frame has the
// stamp's size with its top-left corner at (x, y) mm, the texts in their
// blocks and the picture when it is used; laid out, not yet on a page.
std::unique_ptr<TAlbumObject> MakeTallyraMount(const str_Tallyra& stamp, double x, double y);
