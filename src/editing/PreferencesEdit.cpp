/*
 * Maps each numeric preference to the Settings field it edits, and turns typed text into values
 * under each field's limits. FieldOf is the one switch behind both reading (PrefValue) and writing
 * (SetPrefNumber), so each PrefNumber needs its case there. The grid helpers keep EnableGrid in
 * step with the spacing, where one fixed spacing means no grid. TPrefsSession copies Settings when
 * it is built, and Cancel puts that copy back whole.
 */
#include "editing/PreferencesEdit.h"

#include "config/Settings.h"
#include "core/Cp1252.h"
#include "core/Parsing.h"
#include "document/AlbumState.h"
#include "editing/EditorWindow.h"

#include <algorithm>

namespace {

// Returns a reference into the global Settings, so a caller can read or assign the field itself.
// Only Width and Height use the shape class, and it is clamped first: -1 reaches class 0 and
// ShapeClassCount reaches the last class, never an index outside the arrays.
double& FieldOf(PrefNumber field, int shapeClass) {
    str_ini& s = Settings;
    const auto c = static_cast<size_t>(std::clamp(shapeClass, 0, ShapeClassCount - 1));
    switch (field) {
    case PrefNumber::Width:
        return s.DefaultWidth[c];
    case PrefNumber::Height:
        return s.DefaultHeight[c];
    case PrefNumber::Grid:
        return s.GridSpacing;
    case PrefNumber::Nudge:
        return s.NudgeAmount;
    case PrefNumber::SetsHorizontal:
        return s.OS_Horizontal;
    case PrefNumber::SetsVertical:
        return s.OS_Vertical;
    case PrefNumber::SpaceInside:
        return s.ND_Inside;
    case PrefNumber::SpaceOutside:
        return s.ND_Outside;
    case PrefNumber::AboveGap:
        return s.AboveGap;
    case PrefNumber::BelowGap:
        return s.BelowGap;
    case PrefNumber::ImageGap:
        return s.ImageGap;
    case PrefNumber::InsideGap:
        return s.InsideGap;
    }
    // Reached only by a value outside the listed enumerators; it falls back to the grid spacing.
    return s.GridSpacing;
}

} // namespace

bool PrefAllowsNegative(PrefNumber field) {
    return field == PrefNumber::AboveGap || field == PrefNumber::BelowGap ||
           field == PrefNumber::ImageGap || field == PrefNumber::InsideGap;
}

double PrefValue(PrefNumber field, int shapeClass) {
    return FieldOf(field, shapeClass);
}

void SetPrefNumber(PrefNumber field, int shapeClass, std::string_view text) {
    // The second argument lets only the four text gaps take a minus sign; a parse that fails gives
    // no value and returns below with the field untouched.
    const auto typed = ParseTypedMM(text, PrefAllowsNegative(field));
    if (!typed) return;
    const bool size = field == PrefNumber::Width || field == PrefNumber::Height;
    // Default sizes are floored: a typed width below MinShapeSize stores MinShapeSize instead.
    FieldOf(field, shapeClass) = size ? std::max(MinShapeSize, *typed) : *typed;
    // The grid counts as on only when the spacing is above NoGridSpacing, so typing exactly that
    // spacing turns it off; nothing here raises a smaller typed spacing, which KeepGridRule does.
    if (field == PrefNumber::Grid) Settings.EnableGrid = Settings.GridSpacing > NoGridSpacing;
}

bool KeepGridRule() {
    // Once values below are raised, "not equal" means "above", so EnableGrid follows the same rule
    // that SetPrefNumber uses.
    if (Settings.GridSpacing < NoGridSpacing) Settings.GridSpacing = NoGridSpacing;
    Settings.EnableGrid = Settings.GridSpacing != NoGridSpacing;
    return GridDisabled();
}

void SetGridDisabled(bool disabled) {
    Settings.GridSpacing = disabled ? NoGridSpacing : 1.0;
    Settings.EnableGrid = !disabled;
}

bool GridDisabled() {
    // Exact comparison; any spacing stored with the same value counts as disabled.
    return Settings.GridSpacing == NoGridSpacing;
}

AlbumFormat::AlbumProperties CurrentAlbumProperties() {
    return {Album.AlbumTitle, Album.AlbumAuthor, Album.AlbumCompany, Album.AlbumEMail,
            Album.AlbumComments};
}

long PropertiesRoomLeft(const AlbumFormat::AlbumProperties& properties) {
    // The joined properties are counted in the bytes the file stores. If they take 120 bytes and
    // MaxProperties is 100, the result is -20.
    const std::string stored = FileText(AlbumFormat::JoinProperties(properties));
    return static_cast<long>(AlbumFormat::MaxProperties) - static_cast<long>(stored.size());
}

// The copy is taken once, at construction, so Cancel restores the state at opening and not the
// state of any later edit.
TPrefsSession::TPrefsSession() : saved(Settings) {}

void TPrefsSession::Cancel() {
    // Compared before the assignment, which would erase the difference; only a changed ruler
    // origin needs the rulers redrawn.
    const bool rulersMoved = Settings.BaseZeroAlign != saved.BaseZeroAlign;
    Settings = saved;
    if (rulersMoved) CurrentEditorWindow().ForceRulers();
}
