#include "editing/TallyraImport.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "core/Rounding.h"
#include "core/Text.h"
#include "core/UserPort.h"
#include "document/AlbumObject.h"
#include "document/ObjectKind.h"
#include "platform/ClipboardPort.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The text before its first line end. Tallyra ends its line with CR LF;
// a line from a Linux program ends with LF alone.
std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// Splits at every "~"; a final "~" with nothing after it adds no empty field.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        const auto at = text.find('~');
        fields.push_back(text.substr(0, at));
        text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    }
    return fields;
}

std::string Joined(const std::vector<std::string_view>& fields, size_t count) {
    std::string joined(fields[0]);
    for (size_t i = 1; i < count; ++i) {
        joined += '~';
        joined += fields[i];
    }
    return joined;
}

// A size field: empty, zero or negative stands for "not known". A size is
// kept in hundredths of a millimetre, so one that rounds to none would make
// a mount of no width or height: no valid size either.
std::optional<double> SizeField(const std::string& field, double fallback) {
    constexpr double LargestStamp = 1000;
    if (field.empty()) return fallback;
    const auto value = ParseReal(field);
    if (!value || !std::isfinite(*value) || *value > LargestStamp) return std::nullopt;
    if (*value <= 0) return fallback;
    if (Round2(*value) == 0) return std::nullopt;
    return *value;
}

// The record after reading the fields, the picture path made of the first
// `pathFields` of them; nothing when a size is not a number.
std::optional<str_Tallyra> ReadFields(const std::vector<std::string_view>& raw, size_t pathFields,
                                      str_Tallyra stamp, double defaultWidth,
                                      double defaultHeight) {
    std::vector<std::string> fields{Trim(Joined(raw, pathFields))};
    for (size_t i = pathFields; i < raw.size(); ++i)
        fields.push_back(Trim(raw[i]));
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        std::optional<double> size;
        switch (i + 1) {
        case 1:
            stamp.ImagePath = field;
            break;
        case 2:
            stamp.CatalogNo = field;
            break;
        case 3:
            stamp.Denomination = field;
            break;
        case 4:
            if (!(size = SizeField(field, defaultWidth))) return std::nullopt;
            stamp.Width = *size;
            break;
        case 5:
            if (!(size = SizeField(field, defaultHeight))) return std::nullopt;
            stamp.Height = *size;
            break;
        default:
            break;
        }
        // The alternate number counts only as the sixth and last field.
        stamp.AltCatalogNo = i + 1 == 6 ? field : std::string();
    }
    return stamp;
}

// An empty text keeps the block's own.
void PlaceText(TAlbumObject& mount, char place, const std::string& text) {
    const int block = LocationIndex(place);
    if (block < 0 || block > 3 || text.empty()) return;
    mount.TextBlocks[static_cast<size_t>(block)].Text = OneLineText(text);
}

// The size typed in the dialog, else the clipboard's. A frame of no size
// is no stamp: zero counts as not typed, and a size still unknown (a line
// without height at the first import) takes the rectangle's default.
double ChosenSize(const std::string& typed, double clipboard, double fallback) {
    const double size = ParseTypedMM(typed, false).value_or(clipboard);
    if (size > 0) return size;
    return clipboard > 0 ? clipboard : fallback;
}

} // namespace

// A TAB would end the line there, so control characters inside become blanks.
std::string OneLineText(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 3);
    line += '<';
    for (const char c : text)
        line += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    line += ">\t";
    return line;
}

TallyraReading ReadTallyraText(std::string_view text, str_Tallyra& stamp, double defaultWidth,
                               double defaultHeight, const PictureProbe& isPicture) {
    const std::string_view line = FirstLine(text);
    if (line.empty() || std::count(line.begin(), line.end(), '~') < 4)
        return TallyraReading::NotTallyra;
    const std::vector<std::string_view> raw = SplitFields(line);
    if (!isPicture(Trim(raw[0]))) {
        // Keep at least the catalogue number, the denomination and the width
        // after a path that swallowed fields.
        for (size_t pathFields = 2; pathFields + 3 <= raw.size(); ++pathFields) {
            if (!isPicture(Trim(Joined(raw, pathFields)))) continue;
            if (auto read = ReadFields(raw, pathFields, stamp, defaultWidth, defaultHeight)) {
                stamp = *read;
                return TallyraReading::Read;
            }
        }
    }
    auto read = ReadFields(raw, 1, stamp, defaultWidth, defaultHeight);
    if (!read) return TallyraReading::InvalidSize;
    stamp = *read;
    return TallyraReading::Read;
}

bool ReadTallyraClipboard(str_Tallyra& stamp) {
    const std::string text = CurrentClipboardPort().PlainText().value_or(std::string());
    switch (ReadTallyraText(text, stamp, Settings.DefaultWidth[0], Settings.DefaultHeight[0])) {
    case TallyraReading::Read:
        return true;
    case TallyraReading::InvalidSize:
        InfoMessage(InvalidStampSizeMessage);
        return false;
    default:
        InfoMessage(NoTallyraMessage);
        return false;
    }
}

int LocationIndex(char letter) {
    const auto at = letter ? TallyraLocations.find(letter) : std::string_view::npos;
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

char LocationLetter(int index) {
    return index >= 0 && index < static_cast<int>(TallyraLocations.size())
               ? TallyraLocations[static_cast<size_t>(index)]
               : '\0';
}

bool LocationsClash(const std::array<char, 3>& letters) {
    for (size_t i = 0; i < letters.size(); ++i)
        for (size_t j = i + 1; j < letters.size(); ++j)
            if (letters[i] == letters[j] && letters[i] != 'N') return true;
    return false;
}

TallyraPicture SettleTallyraPicture(str_Tallyra& stamp, const PictureProbe& isPicture) {
    TallyraPicture picture = TallyraPicture::Found;
    if (LowerAscii(stamp.ImagePath).find("stamp2.bmp") != std::string::npos)
        picture = TallyraPicture::Placeholder;
    else if (!isPicture(stamp.ImagePath))
        picture = TallyraPicture::Missing;
    if (picture != TallyraPicture::Found) stamp.ImagePath.clear();
    return picture;
}

void AcceptTallyraChoices(const TallyraChoices& choices, str_Tallyra& stamp, str_ini& settings) {
    stamp.CatalogPlace = choices.Places[0];
    stamp.DenominationPlace = choices.Places[1];
    stamp.AltCatalogPlace = choices.Places[2];
    stamp.UseImage = choices.UseImage;
    stamp.Width = ChosenSize(choices.WidthText, stamp.Width, settings.DefaultWidth[0]);
    stamp.Height = ChosenSize(choices.HeightText, stamp.Height, settings.DefaultHeight[0]);
    settings.ImgTag = stamp.UseImage;
    settings.CatTag = LocationIndex(stamp.CatalogPlace);
    settings.DenTag = LocationIndex(stamp.DenominationPlace);
    settings.AltTag = LocationIndex(stamp.AltCatalogPlace);
}

std::unique_ptr<TAlbumObject> MakeTallyraMount(const str_Tallyra& stamp, double x, double y) {
    auto mount = TAlbumObject::Create(okRectangle);
    PlaceText(*mount, stamp.CatalogPlace, stamp.CatalogNo);
    PlaceText(*mount, stamp.DenominationPlace, stamp.Denomination);
    PlaceText(*mount, stamp.AltCatalogPlace, stamp.AltCatalogNo);
    if (stamp.UseImage) mount->LoadImage(stamp.ImagePath);
    mount->SetFrame(x, y, stamp.Width, stamp.Height);
    return mount;
}
