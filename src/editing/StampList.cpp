/*
 * Turns the text of a stamp list into an ordered list of items (stamps, row ends, headings and
 * page breaks), plus problems tagged with their line. ListReader walks the text one line at a time
 * and recognises the markers first. The first other line fixes the form for the rest of the list:
 * a line with "~" starts the tilde form, and any other line is taken as the column header of a
 * spreadsheet export, whose column places and separator then govern every later line. In both
 * forms a stamp's picture path is resolved against the list's folder. Problems do not stop the
 * reading, so one pass reports every faulty line.
 */
#include "editing/StampList.h"

#include "core/CsvLine.h"
#include "core/Parsing.h"
#include "core/Rounding.h"
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The enumerators index ColumnNames and ColumnPlaces, so their order must stay that of the names:
// ReadHeader turns the position of a matched name straight into a Column.
enum Column { colCatalog, colDenomination, colWidth, colHeight, colPicture, colAlt, ColumnCount };
constexpr std::array<std::string_view, ColumnCount> ColumnNames = {
    "catalog", "denomination", "width", "height", "picture", "alt"};

// Where each known column stands in a spreadsheet line, -1 when absent.
using ColumnPlaces = std::array<int, ColumnCount>;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A picture named relative to the list lies beside it. Tallyra names
// Windows paths ("C:\..."), which stay as they are.
std::string PicturePath(const std::string& path, const std::string& folder) {
    // Absolute means a leading "/" or a drive letter before ":", as in "C:\stamps\a.bmp"; a
    // relative "a.png" in folder "/home/lists" becomes "/home/lists/a.png".
    const bool absolute = path.starts_with('/') || (path.size() > 1 && path[1] == ':');
    if (path.empty() || absolute || folder.empty()) return path;
    return folder + "/" + path;
}

// A size field of a spreadsheet line: blank or zero is the default. Sizes
// are kept in hundredths of a millimetre, and one that rounds to none would
// make a mount of no width or height.
std::optional<double> SizeOf(const std::string& field, const char* name, double fallback,
                             std::string& reason) {
    // Blank and zero fall back to the default, while a size that is not a number or is negative is
    // an error; the reason is written to `reason` for the caller to report.
    if (field.empty()) return fallback;
    const auto value = ParseReal(field);
    if (!value) {
        reason = std::string("the ") + name + " " + Quoted(field) + " is not a number";
        return std::nullopt;
    }
    if (*value < 0) {
        reason = std::string("the ") + name + " " + Quoted(field) + " is negative";
        return std::nullopt;
    }
    if (*value == 0) return fallback;
    // A value such as 0.004 passes the checks above but rounds to 0.00, so it is refused rather
    // than kept as a mount of no size.
    if (Round2(*value) == 0) {
        reason = std::string("the ") + name + " " + Quoted(field) +
                 " rounds to 0 mm (sizes are kept in hundredths of a millimetre)";
        return std::nullopt;
    }
    return *value;
}

class ListReader {
public:
    ListReader(double defaultWidth, double defaultHeight, const std::string& folder,
               const PictureProbe& isPicture)
        : defaultWidth(defaultWidth), defaultHeight(defaultHeight), folder(folder),
          isPicture(isPicture) {}

    void Read(std::string_view text) {
        // A UTF-8 byte-order mark is dropped so that it does not become part of the first field or
        // column name.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        // Mostly one item a line.
        list.Items.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
        // Every line gets the next number from 1, blank ones included, so a problem names the line
        // as a text editor counts it; a CR left by CR LF ends is cut before the line is read.
        int number = 0;
        while (!text.empty()) {
            const size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
            ReadLine(line, ++number);
        }
        if (list.Problems.empty() && list.StampCount() == 0)
            list.Problems.push_back({0, "the list holds no stamps"});
    }

    StampList list;

private:
    // Unknown until the first line that is not blank, a heading or a page break; it does not
    // change after that.
    enum class Form { Unknown, Tallyra, Spreadsheet };

    void Problem(int line, std::string reason) {
        list.Problems.push_back({line, std::move(reason)});
    }

    void Add(StampListItem::Kind what, int line, std::string heading = {}) {
        StampListItem item;
        item.What = what;
        item.Line = line;
        item.Heading = std::move(heading);
        list.Items.push_back(std::move(item));
    }

    void AddStamp(StampEntry stamp, int line) {
        stamp.Picture = PicturePath(stamp.Picture, folder);
        StampListItem item;
        item.Line = line;
        item.Stamp = std::move(stamp);
        list.Items.push_back(std::move(item));
    }

    void ReadLine(std::string_view raw, int number) {
        const std::string_view line = TrimView(raw);
        // Markers are checked on the trimmed line before the form, so they work in both forms and
        // even ahead of the header; the form readers get the untrimmed line.
        if (line.empty()) return Add(StampListItem::Kind::RowEnd, number);
        if (line == "---") return Add(StampListItem::Kind::PageBreak, number);
        if (line.starts_with('#')) {
            std::string heading = Trim(line.substr(1));
            if (heading.empty()) return Problem(number, "a heading needs its text after \"#\"");
            return Add(StampListItem::Kind::Heading, number, std::move(heading));
        }
        // The deciding line is either the first stamp of the tilde form or the header, which is
        // consumed here and yields no stamp.
        if (form == Form::Unknown) {
            if (line.find('~') != std::string_view::npos) {
                form = Form::Tallyra;
            } else {
                form = Form::Spreadsheet;
                return ReadHeader(raw, number);
            }
        }
        if (form == Form::Tallyra) return ReadTallyraLine(raw, number);
        ReadSpreadsheetLine(raw, number);
    }

    void ReadTallyraLine(std::string_view line, int number) {
        const auto tildes = std::count(line.begin(), line.end(), '~');
        // Five fields need four "~"; "a~b~c" has only two, so it is reported as having 3 field(s).
        if (tildes < 4) {
            return Problem(
                number,
                "a Tallyra line needs picture~catalogue~denomination~width~height, this one has " +
                    std::to_string(tildes + 1) + " field(s)");
        }
        // A fresh record for each line starts from the default size, so fields a line lacks never
        // carry over from the line before. With four "~" already counted, any result but Read can
        // only mean a bad size.
        str_Tallyra stamp;
        stamp.Width = defaultWidth;
        stamp.Height = defaultHeight;
        if (ReadTallyraText(line, stamp, defaultWidth, defaultHeight, isPicture) !=
            TallyraReading::Read)
            return Problem(number, "the width or height is not a valid size (0.01 to 1000 mm)");
        AddStamp({stamp.ImagePath, stamp.CatalogNo, stamp.Denomination, stamp.AltCatalogNo,
                  stamp.Width, stamp.Height},
                 number);
    }

    void ReadHeader(std::string_view line, int number) {
        separator = CsvSeparatorOf(line);
        // Column places are reset before reading. An unknown name is skipped, and a known name
        // given twice stops reading the header with a problem.
        places.fill(-1);
        if (!SplitCsvLine(line, separator, fields))
            return Problem(number, "a quoted column name is not closed properly");
        bool known = false;
        for (size_t i = 0; i < fields.size(); ++i) {
            const std::string name = LowerAscii(fields[i]);
            const auto at = std::find(ColumnNames.begin(), ColumnNames.end(), name);
            if (at == ColumnNames.end()) continue;
            int& place = places[static_cast<size_t>(at - ColumnNames.begin())];
            if (place >= 0)
                return Problem(number, "the column " + Quoted(name) + " is named twice");
            place = static_cast<int>(i);
            known = true;
        }
        // A header with no known name is a problem, yet the form stays spreadsheet, so later lines
        // are still read against the empty places.
        if (!known) {
            Problem(number,
                    "the first line is neither a Tallyra line "
                    "(picture~catalogue~denomination~width~height) "
                    "nor a header naming catalog, denomination, width, height, picture or alt");
        }
    }

    void ReadSpreadsheetLine(std::string_view line, int number) {
        if (!SplitCsvLine(line, separator, fields))
            return Problem(number, "a quoted field is not closed properly");
        // A spreadsheet writes a blank row as separators alone.
        if (std::all_of(fields.begin(), fields.end(),
                        [](const std::string& f) { return f.empty(); }))
            return Add(StampListItem::Kind::RowEnd, number);
        // A column missing from the header, or lying beyond the end of a short line, reads as this
        // shared empty string, so it takes the default size or leaves the text empty.
        static const std::string none;
        auto field = [&](Column c) -> const std::string& {
            const int at = places[c];
            return at >= 0 && static_cast<size_t>(at) < fields.size()
                       ? fields[static_cast<size_t>(at)]
                       : none;
        };
        std::string reason;
        // Height is checked only when width passed, so `reason` holds just the first failure, as
        // in: the width "2x" is not a number.
        const auto width = SizeOf(field(colWidth), "width", defaultWidth, reason);
        const auto height =
            width ? SizeOf(field(colHeight), "height", defaultHeight, reason) : std::nullopt;
        if (!width || !height) return Problem(number, reason);
        // The fields are passed in StampEntry's order: picture, catalogue, denomination, alt,
        // width, height.
        AddStamp({field(colPicture), field(colCatalog), field(colDenomination), field(colAlt),
                  *width, *height},
                 number);
    }

    double defaultWidth, defaultHeight;
    // Held by reference: the reader must not outlive the folder and probe it was given, which
    // ReadStampList ensures by using both only within its one call.
    const std::string& folder;
    const PictureProbe& isPicture;
    Form form = Form::Unknown;
    char separator = ',';
    ColumnPlaces places{};
    std::vector<std::string> fields; // of the line read last
};

} // namespace

int StampList::StampCount() const {
    // Only Stamp items count; row ends, headings and page breaks are not stamps.
    return static_cast<int>(std::count_if(Items.begin(), Items.end(), [](const StampListItem& i) {
        return i.What == StampListItem::Kind::Stamp;
    }));
}

StampList ReadStampList(std::string_view text, double defaultWidth, double defaultHeight,
                        const std::string& folder, const PictureProbe& isPicture) {
    ListReader reader(defaultWidth, defaultHeight, folder, isPicture);
    reader.Read(text);
    // The reader is a local, so its list is moved out rather than copied.
    return std::move(reader.list);
}

std::string DescribeProblem(const StampListProblem& problem) {
    // A line of 0 or less marks a problem of the whole list, which has no line to name.
    if (problem.Line <= 0) return problem.Reason;
    return "line " + std::to_string(problem.Line) + ": " + problem.Reason;
}

std::string DescribeProblems(const std::vector<StampListProblem>& problems) {
    std::string text;
    // Each problem ends with a newline, the last one too; no problems give an empty string.
    for (const StampListProblem& p : problems)
        text += DescribeProblem(p) + "\n";
    return text;
}
