/*
 * Builds the ordered table of settings keys that both reading and writing walk: each entry names a
 * section and key, gives its default text and binds a typed field descriptor to a member of the
 * settings, page or album record. The entries point into the records handed in, so the table is
 * usable only while they live, and its order is the order keys are appended when a document is
 * written fresh. Each helper adds one section's keys, and SettingsKeys calls them in a fixed
 * sequence.
 */
#include "config/SettingsKeys.h"

#include <array>

namespace {

constexpr std::string_view AlbumProp = "AlbumProp";
constexpr std::string_view PageSetup = "PageSetup";
constexpr std::string_view DefaultObjects = "DefaultObjects";
constexpr std::string_view Spacings = "Spacings";

// Given as a key's last member, it marks a key that WriteSettings skips; a value put there by hand
// is still read and stays in the file.
constexpr bool ReadOnly = false;

// Style indices point into lists of MaxStyles slots.
IntegerField StyleIndex(std::int32_t* index) {
    // Index 0 to MaxStyles - 1, the slots ReadBorderStyles fills.
    return IntegerField{index, 0, MaxStyles - 1};
}

// Indexed by shape class, these give the SZ_, PS_, BS_, BC_ and FC_ key suffixes, e.g. "BS_Circle"
// for class 3.
constexpr std::array<const char*, ShapeClassCount> ShapeNames = {"Rectangle", "Diamond", "Triangle",
                                                                 "Circle"};
// Default width,height pairs per shape class, each read by one SizePairField into both
// DefaultWidth and DefaultHeight.
constexpr std::array<const char*, ShapeClassCount> DefaultSizes = {"45,30", "45,45", "45,30",
                                                                   "45,45"};
// Positions match ObjectText indices, so the OT_Above_ keys set block 0 and the OT_Ontop_ keys
// block 3.
constexpr std::array<const char*, 4> TextBlockNames = {"Above", "Below", "Inside", "Ontop"};

using Keys = std::vector<SettingsKey>;

void AddAlbumProp(Keys& keys, str_ini& s, AlbumSettings& album, const SettingsContext& context) {
    const auto A = AlbumProp;
    keys.push_back({A, "Title", "", TextField{&album.AlbumTitle}});
    // Author and Company default to the registered owner and organization; the empty context
    // WriteSettings passes changes only these defaults, not the written values.
    keys.push_back({A, "Author", context.RegisteredOwner, TextField{&album.AlbumAuthor, true}});
    keys.push_back(
        {A, "Company", context.RegisteredOrganization, TextField{&album.AlbumCompany, true}});
    keys.push_back({A, "EMail", "", TextField{&album.AlbumEMail}});
    // The tiled preview offers 1 to 10 pages each way.
    keys.push_back({A, "PreviewX", "4", IntegerField{&s.PreviewX, 1, 10}});
    keys.push_back({A, "PreviewY", "3", IntegerField{&s.PreviewY, 1, 10}});
    // LastFile0 to LastFile3, most recent first.
    for (int i = 0; i < RecentFileCount; ++i)
        keys.push_back({A, "LastFile" + std::to_string(i), "", TextField{&album.LastFile[i]}});
    keys.push_back({A, "PreviewFM", "10", IntegerField{&s.PreviewFM}});
    keys.push_back({A, "PreviewFE", "10", IntegerField{&s.PreviewFE}});
    keys.push_back({A, "ShowRulers", "YES", FlagField{&s.ShowRulers}});
    keys.push_back({A, "ShowToolBar", "YES", FlagField{&s.ShowToolBar}});
    keys.push_back({A, "ShowToolBox", "YES", FlagField{&s.ShowToolBox}});
    keys.push_back({A, "ShowAlign", "YES", FlagField{&s.ShowAlign}});
    keys.push_back({A, "CatTag", "1", IntegerField{&s.CatTag}});
    keys.push_back({A, "DenTag", "2", IntegerField{&s.DenTag}});
    keys.push_back({A, "AltTag", "4", IntegerField{&s.AltTag}});
    keys.push_back({A, "ImgTag", "YES", FlagField{&s.ImgTag}});
    // All three paths default to the work directory from the context.
    keys.push_back({A, "LoadPath", context.WorkDir, TextField{&s.LoadPath}});
    keys.push_back({A, "SavePath", context.WorkDir, TextField{&s.SavePath}});
    keys.push_back({A, "ImagePath", context.WorkDir, TextField{&s.ImagePath}});
}

void AddTitleLine(Keys& keys, const std::string& prefix, const std::string& n, str_text& line,
                  const char* size, const char* style) {
    const auto P = PageSetup;
    // Key names join prefix, attribute and slot number, e.g. TitleSize0 or SubTitleColor5.
    keys.push_back({P, prefix + "Size" + n, size, IntegerField{&line.Size}});
    keys.push_back({P, prefix + "Name" + n, "Arial", TextField{&line.Name}});
    keys.push_back({P, prefix + "Color" + n, "0", ColourField{&line.Color}});
    keys.push_back({P, prefix + "Style" + n, style, StyleField{&line.Style}});
    keys.push_back({P, prefix + "Text" + n, "", TextField{&line.Text}});
}

void AddPageSetup(Keys& keys, str_ini& s, str_pagedesc& page) {
    const auto P = PageSetup;
    // These keys bind the throwaway page record; Hairline and BackDrop are the only keys of this
    // section bound to str_ini.
    keys.push_back({P, "Weight", "1", IntegerField{&page.Weight}, ReadOnly});
    keys.push_back({P, "LeftMargin", "25.4", RealField{&page.LeftMargin}});
    keys.push_back({P, "RightMargin", "12.7", RealField{&page.RightMargin}});
    keys.push_back({P, "TopMargin", "25.4", RealField{&page.TopMargin}});
    keys.push_back({P, "BottomMargin", "25.4", RealField{&page.BottomMargin}});
    keys.push_back({P, "Footer", "12.7", RealField{&page.Footer}});
    keys.push_back({P, "Header", "12.7", RealField{&page.Header}});
    keys.push_back({P, "Border_Width", "5.0", RealField{&page.Border.Width}});
    keys.push_back({P, "Border_Color", "0", ColourField{&page.Border.Color}});
    keys.push_back({P, "Border_Style", "0", StyleIndex(&page.Border.Style)});
    keys.push_back({P, "Border_Image", "", TextField{&page.Border.Image}});
    keys.push_back({P, "Width", "215.9", RealField{&page.Width}});
    keys.push_back({P, "Height", "279.4", RealField{&page.Height}});
    keys.push_back({P, "Orientation", "P", TextField{&page.Orientation}});
    // Hairline widths of 1 to 4 dots.
    keys.push_back({P, "Hairline", "1", IntegerField{&s.Hairline, 0, 3}});
    // Each slot adds twelve keys: five per title line and its two adjusts.
    for (int i = 0; i < TitleSlots; ++i) {
        const std::string n = std::to_string(i);
        auto& slot = page.Titles[i];
        // Title lines default to size 14 and style BNN, subtitles to 10 and NNN, as in
        // BuiltInPageDesc.
        AddTitleLine(keys, "Title", n, slot.Title, "14", "BNN");
        AddTitleLine(keys, "SubTitle", n, slot.SubTitle, "10", "NNN");
        keys.push_back({P, "VAdjust" + n, "0.0", RealField{&slot.VAdjust}});
        keys.push_back({P, "SAdjust" + n, "0.0", RealField{&slot.SAdjust}});
    }
    keys.push_back({P, "BackDrop", "$00E2FFFF", ColourField{&s.BackDrop}});
}

void AddDefaultObjects(Keys& keys, str_ini& s) {
    const auto D = DefaultObjects;
    // The four anchor and change colours are read-only, so only a hand-edited file changes them.
    keys.push_back({D, "AnchorColor", "$00000000", ColourField{&s.AnchorColor}, ReadOnly});
    keys.push_back({D, "AnchorFill", "$0000FF88", ColourField{&s.AnchorFill}, ReadOnly});
    keys.push_back({D, "AnchorSel", "$000088FF", ColourField{&s.AnchorSel}, ReadOnly});
    keys.push_back({D, "ChangeColor", "$00800000", ColourField{&s.ChangeColor}, ReadOnly});
    keys.push_back({D, "AboveGap", "1.0", RealField{&s.AboveGap}});
    keys.push_back({D, "BelowGap", "1.0", RealField{&s.BelowGap}});
    keys.push_back({D, "InsideGap", "0.0", RealField{&s.InsideGap}});
    keys.push_back({D, "ImageGap", "1.0", RealField{&s.ImageGap}});
    keys.push_back({D, "TileCount", "10", IntegerField{&s.TileCount}});
    for (size_t b = 0; b < TextBlockNames.size(); ++b) {
        const std::string prefix = std::string("OT_") + TextBlockNames[b] + "_";
        auto& block = s.ObjectText[b];
        // Each block gives OT_<name>_Size, _Name, _Style, _Color and _Align.
        keys.push_back({D, prefix + "Size", "8", IntegerField{&block.Size}});
        keys.push_back({D, prefix + "Name", "Arial", TextField{&block.Name}});
        keys.push_back({D, prefix + "Style", "NNN", StyleField{&block.Style}});
        keys.push_back({D, prefix + "Color", "0", ColourField{&block.Color}});
        keys.push_back({D, prefix + "Align", "C", AlignField{&block.Align}});
    }
    for (int c = 0; c < ShapeClassCount; ++c)
        keys.push_back({D, std::string("SZ_") + ShapeNames[c], DefaultSizes[c],
                        SizePairField{&s.DefaultWidth[c], &s.DefaultHeight[c]}});
    for (int c = 0; c < ShapeClassCount; ++c)
        keys.push_back(
            {D, std::string("PS_") + ShapeNames[c], "YES", FlagField{&s.PresizeShape[c]}});
    for (int c = 0; c < ShapeClassCount; ++c)
        keys.push_back(
            {D, std::string("BS_") + ShapeNames[c], "0", StyleIndex(&s.DefaultBorderStyle[c])});
    for (int c = 0; c < ShapeClassCount; ++c)
        keys.push_back(
            {D, std::string("BC_") + ShapeNames[c], "0", ColourField{&s.DefaultBorderColor[c]}});
    for (int c = 0; c < ShapeClassCount; ++c)
        keys.push_back({D, std::string("FC_") + ShapeNames[c], "$00FFFFFF",
                        ColourField{&s.DefaultFillColor[c]}});
    keys.push_back({D, "LineColor", "0", ColourField{&s.LineColor}});
    keys.push_back({D, "LineStyle", "0", StyleIndex(&s.LineStyle)});
    keys.push_back({D, "LineAlternate", "NO", FlagField{&s.LineAlternate}});
}

void AddSpacings(Keys& keys, str_ini& s) {
    const auto S = Spacings;
    // ReadSettings later maps a disabled grid or a spacing below 0.1 to 0.1 and derives EnableGrid
    // from it.
    keys.push_back({S, "GridSpacing", "5.0", RealField{&s.GridSpacing}});
    keys.push_back({S, "EnableGrid", "YES", FlagField{&s.EnableGrid}});
    keys.push_back({S, "BaseZeroAlign", "YES", FlagField{&s.BaseZeroAlign}});
    keys.push_back({S, "NudgeAmount", "5.0", RealField{&s.NudgeAmount}});
    keys.push_back({S, "ND_Inside", "4.0", RealField{&s.ND_Inside}});
    keys.push_back({S, "ND_Outside", "0.0", RealField{&s.ND_Outside}});
    keys.push_back({S, "OS_Vertical", "5.0", RealField{&s.OS_Vertical}});
    keys.push_back({S, "OS_Horizontal", "5.0", RealField{&s.OS_Horizontal}});
    // The four multi-object gaps and starts are read-only.
    keys.push_back({S, "MultiHGap", "5.0", RealField{&s.MultiHGap}, ReadOnly});
    keys.push_back({S, "MultiVGap", "5.0", RealField{&s.MultiVGap}, ReadOnly});
    keys.push_back({S, "MultiHStart", "0.0", RealField{&s.MultiHStart}, ReadOnly});
    keys.push_back({S, "MultiVStart", "0.0", RealField{&s.MultiVStart}, ReadOnly});
}

// The text-object defaults belong to [DefaultObjects] but are written last.
void AddTextObject(Keys& keys, str_ini& s) {
    // Added last, these keys follow the Spacings keys in the table, yet in a fresh document they
    // land at the end of the DefaultObjects section, since writing appends each key to its own
    // section.
    const auto D = DefaultObjects;
    auto& t = s.TextObject;
    keys.push_back({D, "TO_Size", "12", IntegerField{&t.Size}});
    keys.push_back({D, "TO_Name", "Arial", TextField{&t.Name}});
    keys.push_back({D, "TO_Style", "NNN", StyleField{&t.Style}});
    keys.push_back({D, "TO_Color", "0", ColourField{&t.Color}});
    keys.push_back({D, "TO_Align", "L", AlignField{&t.Align}});
    keys.push_back({D, "TO_Orient", "0", IntegerField{&t.Orient}});
}

} // namespace

std::vector<SettingsKey> SettingsKeys(const SettingsRecords& records,
                                      const SettingsContext& context) {
    Keys keys;
    // Sections are added in this order, which also orders a fresh settings file after its
    // [Version] section.
    AddAlbumProp(keys, records.settings, records.album, context);
    AddPageSetup(keys, records.settings, records.page);
    AddDefaultObjects(keys, records.settings);
    AddSpacings(keys, records.settings);
    AddTextObject(keys, records.settings);
    return keys;
}
