/*
 * Builds the sixteen pages of the sample album into the shared Album state, one page per BuildPage
 * call, and appends each page's pictures to the object's package bytes. NewPage clears the current
 * objects and sets the paper, margins, border and titles. Mount, TextObject and Rule create
 * objects and hand them to Append, which stores and renumbers them; Label and the picture lambda
 * then add texts and packaged pictures. Pages 0 to 3 each show one feature; pages 4 to 15 are
 * stamp sets derived from the page index by modular arithmetic.
 */
#include "SamplePages.h"

#include "StampPicture.h"
#include "config/Settings.h"
#include "document/AlbumState.h"
#include "document/PicturePackage.h"
#include "document/TextObjectMeasure.h"
#include "platform/TextPrimitives.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr ColorRef Navy = RGB(20, 40, 110);
constexpr ColorRef Maroon = RGB(120, 20, 30);
constexpr ColorRef Forest = RGB(20, 90, 50);
constexpr ColorRef Cream = RGB(255, 250, 235);
constexpr ColorRef Ivory = RGB(250, 246, 228);
constexpr ColorRef Grey = RGB(90, 90, 90);

// A stored line list from lines.
std::string Lines(std::initializer_list<std::string> lines) {
    // Wraps each line in angle brackets and ends it with a tab, so Lines({"a", "b"}) gives
    // "<a>\t<b>\t"; an empty list gives an empty string.
    std::string text;
    for (const std::string& line : lines)
        text += "<" + line + ">\t";
    return text;
}

// Style strings hold three letters, as the text objects below use them: "BIN" for bold italic,
// "NNU" for underlined, "NNN" for plain.
str_text Style(int size, const std::string& style = "NNN", const std::string& font = "Arial",
               ColorRef color = clBlack, std::uint8_t align = AlignCentre) {
    str_text t;
    t.Size = size;
    t.Name = font;
    t.Style = style;
    t.Color = color;
    t.Align = align;
    return t;
}

str_text Text(const std::string& lines, const str_text& style) {
    str_text t = style;
    t.Text = lines;
    return t;
}

// ObjectCount is raised and the objects renumbered on every insertion, so the count matches the
// list when the page started from zero. The returned reference is to the heap object, so it stays
// usable after later push_backs.
TAlbumObject& Append(std::unique_ptr<TAlbumObject> object) {
    Album.PageObjects.push_back(std::move(object));
    ++Album.ObjectCount;
    Album.RenumberObjects();
    return *Album.PageObjects.back();
}

// A page: paper, margins, the page border and the titles.
void NewPage(double width, double height, bool portrait, int borderStyle, ColorRef borderColor,
             const std::string& title, const std::string& subtitle) {
    // Clearing the objects and zeroing the count lets each page start empty; anything added before
    // this call is discarded.
    Album.PageObjects.clear();
    Album.ObjectCount = 0;
    str_pagedesc d;
    d.Width = width;
    d.Height = height;
    d.Orientation.assign(1, portrait ? 'P' : 'L');
    d.LeftMargin = 20;
    d.RightMargin = 15;
    d.TopMargin = 25;
    d.BottomMargin = 20;
    d.Header = 13;
    d.Footer = 11;
    // A border style of 0 gets a zero width; any other style gets a 5 mm band.
    d.Border = {borderStyle == 0 ? 0.0 : 5.0, borderStyle, borderColor, ""};
    // Only title slots 0, 1, 4 and 5 are filled; the rest keep the defaults of a fresh
    // str_pagedesc.
    d.Titles[0].Title = Text("Mountrix Sample Album", Style(7, "NIN", "Times New Roman", Grey));
    d.Titles[1].Title = Text(title, Style(16, "BNN", "Times New Roman", Navy));
    d.Titles[1].SubTitle = Text(subtitle, Style(9, "NIN", "Times New Roman", Navy));
    d.Titles[1].SAdjust = 0.5;
    d.Titles[4].Title = Text("Page ~PAGE~ of ~PAGES~", Style(8));
    d.Titles[5].Title = Text("~DATE~", Style(7, "NNN", "Arial", Grey));
    Album.PageDesc = d;
    // Runs after PageDesc is assigned, so the metrics it updates come from this page's
    // description.
    Album.UpdatePageMetrics();
}

// A shape with its frame at (x, y), w x h mm.
TAlbumObject& Mount(int kind, double x, double y, double w, double h, int style,
                    ColorRef fill = clWhite, ColorRef ink = clBlack) {
    auto o = TAlbumObject::Create(kind);
    o->FillColor = fill;
    o->BorderRec.Color = ink;
    o->BorderRec.Style = style;
    // Positions and sizes are in millimetres, matching the 210 x 297 A4 paper the pages use.
    o->SetFrameLeft(x);
    o->SetFrameTop(y);
    o->SetFrameWidth(w);
    o->SetFrameHeight(h);
    return Append(std::move(o));
}

void Label(TAlbumObject& o, const std::string& above, const std::string& below,
           const std::string& inside = {}, const std::string& over = {}) {
    if (!above.empty()) o.SetAboveText(Text(Lines({above}), Style(8, "BNN")));
    if (!below.empty()) o.SetBelowText(Text(Lines({below}), Style(7, "NIN")));
    if (!inside.empty()) o.SetInsideText(Text(Lines({inside}), Style(7)));
    if (!over.empty()) o.SetOverText(Text(Lines({over}), Style(7, "BNN", "Arial", Maroon)));
    // The outside texts grow the outer box around the same frame.
    const double top = o.FrameTop;
    o.Layout();
    o.SetFrameTop(top);
}

// A free text object sized to its lines, as the editor sizes new ones.
TAlbumObject& TextObject(double x, double y, const std::string& lines, int size,
                         const std::string& font, const std::string& style, int orient,
                         std::uint8_t align, ColorRef color = clBlack) {
    auto o = TAlbumObject::Create(okTextObject);
    o->TextBlob = {size, font, style, color, lines, align, orient, 0};
    // The false call gives the width and the true call the height; both pass the same widest
    // variable by reference.
    double widest = 0;
    const double w = MeasureTextObject(*o, MeasuringCanvas(), false, widest);
    const double h = MeasureTextObject(*o, MeasuringCanvas(), true, widest);
    o->SetOuterLeft(x);
    o->SetOuterTop(y);
    o->SetOuterWidth(w);
    o->SetOuterHeight(h);
    return Append(std::move(o));
}

// A line of `style`, horizontal (5 mm high box) or vertical (5 mm wide).
TAlbumObject& Rule(double x, double y, double length, int subKind, int style, ColorRef color) {
    auto o = TAlbumObject::Create(okLine);
    // Any sub-kind numbered from lsVertical up counts as vertical, which covers lsVerticalOpposite
    // as used below.
    const bool vertical = subKind >= lsVertical;
    o->SubKind = subKind;
    o->BorderRec.Style = style;
    o->BorderRec.Color = color;
    o->SetOuterLeft(x);
    o->SetOuterTop(y);
    // A vertical line gets a 5 mm wide box with its length as height, a horizontal one the
    // reverse; Rule(165, y, 60, ...) gives a 60 x 5 mm box.
    o->SetOuterWidth(vertical ? 5 : length);
    o->SetOuterHeight(vertical ? length : 5);
    return Append(std::move(o));
}

const char* Countries[] = {"MONTRIA", "NORDHAVN", "VALDORIA", "OSTMARK"};

// Ink and ground cycle every 6 over set + i, the country every 4 over set, the value every 8 over
// i; e.g. set 2, i 5 gives colour index 1, country index 2 and value "25c".
StampDesign Design(Motif motif, int set, int i, int width = 120, int height = 150) {
    static const QColor inks[] = {QColor(150, 30, 40),  QColor(30, 60, 140), QColor(30, 110, 60),
                                  QColor(110, 50, 130), QColor(160, 90, 20), QColor(40, 40, 40)};
    static const QColor grounds[] = {QColor(250, 225, 215), QColor(215, 228, 250),
                                     QColor(220, 242, 220), QColor(236, 222, 245),
                                     QColor(252, 238, 205), QColor(232, 232, 232)};
    static const char* values[] = {"1c", "2c", "5c", "10c", "15c", "25c", "50c", "1$"};
    StampDesign d;
    d.width = width;
    d.height = height;
    d.motif = motif;
    d.ink = inks[(set + i) % 6];
    d.ground = grounds[(set + i) % 6];
    d.country = Countries[set % 4];
    d.value = values[i % 8];
    return d;
}

} // namespace

// Sixteen pages, matching the sixteen entries of pageBorders and the four feature pages plus
// twelve set names in BuildPage.
int SampleAlbum::PageCount() const {
    return 16;
}

void SampleAlbum::BuildPage(int index) {
    // Restarts at zero for each page, so the picture numbers in the recorded names count within
    // the page.
    int pictureCount = 0;
    // Packs the picture and lets the mount refer to its copy; the file name
    // the mount keeps is where the picture came from on the author's disk.
    auto picture = [&](TAlbumObject& o, const StampDesign& design, bool runLength = true) {
        std::string bytes = StampBitmap(design, runLength);
        // The offset is the package size before appending, so pictures follow one another;
        // pictures of 1000 and 800 bytes get offsets 0 and 1000.
        o.PackageOffset = static_cast<int>(package.size());
        o.PackageLength = static_cast<int>(bytes.size());
        ScramblePictureHead(bytes);
        package += bytes;
        char name[64];
        // Page and picture numbers are two digits, index + 1 and the pre-incremented count, so the
        // first picture of index 0 is named page01-01.bmp.
        std::snprintf(name, sizeof name, "/home/collector/scans/page%02d-%02d.bmp", index + 1,
                      ++pictureCount);
        o.ImagePath = name;
        // Lays the object out again now that its picture fields are set, after Label has already
        // laid out its texts.
        o.Layout();
    };

    // Indexes 0 to 3 take styles 11 to 14, indexes 4 to 14 take 0 to 10, and index 15 takes 15, so
    // each style from 0 to 15 is used once; index must lie in 0 to 15.
    const int pageBorders[16] = {11, 12, 13, 14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15};
    const int border = pageBorders[index];
    switch (index) {
    case 0: {
        NewPage(210, 297, true, border, Navy, "Definitives of Montria",
                "Every mount border of the shipped styles");
        for (int i = 0; i < 16; ++i) {
            // Four columns 41 mm apart and four rows 59 mm apart; i = 6 is column 2, row 1, at
            // (112, 99).
            const int col = i % 4, row = i / 4;
            // The mount uses border style i, so the below text names the style actually drawn;
            // every third mount is cream, and odd ones have maroon ink.
            TAlbumObject& o = Mount(okRectangle, 30 + col * 41, 40 + row * 59, 30, 38, i,
                                    i % 3 == 0 ? Cream : clWhite, i % 2 ? Maroon : Navy);
            Label(o, "No. " + std::to_string(i + 1),
                  Settings.ObjectBorderStyles[static_cast<size_t>(i)].Name);
            picture(o, Design(i % 2 ? Motif::Portrait : Motif::Numeral, 0, i));
        }
        break;
    }
    case 1: {
        NewPage(210, 297, true, border, Maroon, "Mounts of Every Shape",
                "Pictures clipped to the mount, with all four texts");
        struct Item {
            int kind;
            double x, y, w, h;
            Motif motif;
            int style;
        };
        const Item items[] = {
            {okRectangle, 35, 45, 45, 55, Motif::Ship, 7},
            {okDiamond, 115, 40, 60, 60, Motif::Flower, 2},
            {okTriangle, 30, 125, 65, 50, Motif::Mountain, 8},
            {okInvertedTriangle, 110, 125, 65, 50, Motif::Bird, 6},
            {okCircle, 37, 200, 50, 50, Motif::Portrait, 11},
        };
        int i = 0;
        for (const Item& it : items) {
            TAlbumObject& o = Mount(it.kind, it.x, it.y, it.w, it.h, it.style, Ivory, Maroon);
            Label(o, "Sc. " + std::to_string(101 + i), "perf. 14 x 13", "wmk. crown", "SPECIMEN");
            // Diamond and circle mounts get a square 140 x 140 picture, the others 150 x 115; only
            // the third item (i == 2) is packed without run-length encoding.
            const bool square = it.kind == okDiamond || it.kind == okCircle;
            picture(o, Design(it.motif, 1, i, square ? 140 : 150, square ? 140 : 115), i != 2);
            ++i;
        }
        // This mount's picture was never packaged and is not on this disk.
        TAlbumObject& lost = Mount(okRectangle, 120, 200, 45, 50, 3, Ivory, Maroon);
        Label(lost, "Sc. 106", "picture missing");
        lost.ImagePath = "/home/collector/scans/lost-stamp.bmp";
        lost.Layout();
        break;
    }
    case 2: {
        NewPage(210, 297, false, border, Forest, "Text Objects and Lines",
                "Four orientations, three alignments, every line style");
        TextObject(30, 40, Lines({"Left aligned,", "reading across", "in Arial"}), 11, "Arial",
                   "NNN", 0, AlignLeft);
        TextObject(75, 40, Lines({"Centred", "Times New Roman", "bold italic"}), 11,
                   "Times New Roman", "BIN", 0, AlignCentre, Navy);
        TextObject(130, 40, Lines({"Right aligned,", "underlined", "Courier New"}), 10,
                   "Courier New", "NNU", 0, AlignRight, Maroon);
        TextObject(30, 75, Lines({"Rotated 90", "reads upwards", "lines to the right"}), 10,
                   "Arial", "BNN", 90, AlignLeft, Forest);
        TextObject(65, 75, Lines({"Rotated 180", "upside down"}), 10, "Times New Roman", "NNN", 180,
                   AlignCentre);
        TextObject(120, 75, Lines({"Rotated 270", "reads downwards"}), 10, "Arial", "NIN", 270,
                   AlignRight, Navy);
        // Every line style; the odd ones drawn from the bottom edge of their box.
        for (int s = 0; s < 13; ++s) {
            const double y = 40 + s * 10;
            const bool fromBottom = s % 2 != 0;
            Rule(165, y, 60, fromBottom ? lsHorizontalOpposite : lsHorizontal, s,
                 fromBottom ? Navy : clBlack);
            TextObject(228, y + (fromBottom ? 2.5 : -1),
                       Lines({Settings.LineStyles[static_cast<size_t>(s)].Name}), 8, "Arial", "NNN",
                       0, AlignLeft, Grey);
        }
        for (int s = 0; s < 4; ++s)
            Rule(35 + s * 12, 125, 45, s % 2 ? lsVerticalOpposite : lsVertical, 9 + s, Maroon);
        TextObject(85, 140, Lines({"Vertical lines, drawn from either", "edge of their box"}), 9,
                   "Arial", "NIN", 0, AlignLeft, Grey);
        break;
    }
    case 3: {
        NewPage(210, 297, true, border, clBlack, "Diamonds, Triangles and Circles",
                "The border bands keep their width on slanted sides");
        const int kinds[4] = {okDiamond, okTriangle, okInvertedTriangle, okCircle};
        for (int i = 0; i < 16; ++i) {
            // Row i / 4 picks one shape per row from kinds, and the motif cycles through five
            // values with i % 5.
            const int col = i % 4, row = i / 4, kind = kinds[row];
            TAlbumObject& o = Mount(kind, 28 + col * 41, 38 + row * 59, 35, 40, i, Cream, Navy);
            Label(o, {}, Settings.ObjectBorderStyles[static_cast<size_t>(i)].Name);
            picture(o, Design(static_cast<Motif>(i % 5), 2, i, 130, 130));
        }
        break;
    }
    default: {
        // A set of stamps per page, each page with another page border. The
        // sets follow the motifs in turn.
        static const char* sets[] = {
            "Royal Portraits",    "Ships of the North Sea", "Mountains and Valleys",
            "Birds of the Coast", "Garden Flowers",         "Numerals of 1902",
            "The Jubilee Issue",  "Harbour Views",          "Alpine Peaks",
            "Sea Birds",          "Wild Flowers",           "Numerals of 1911"};
        // Indexes 4 to 15 give sets 0 to 11, one per entry of sets.
        const int set = index - 4;
        const Motif motif = static_cast<Motif>(set % 6);
        // Sets 3, 7 and 11 are landscape and sets 4 and 9 use letter paper; no set is both.
        // Landscape pages still pass 210 x 297 to NewPage with the portrait flag false, while pw
        // takes 297 as the width across.
        const bool landscape = set % 4 == 3;
        const bool letter = set % 5 == 4;
        const double pw = landscape ? 297 : letter ? 215.9 : 210;
        // Odd sets are navy, even sets maroon; the subtitle year is 1890 + 3 * set, e.g. 1905 for
        // set 5.
        const ColorRef ink = set % 2 ? Navy : Maroon;
        NewPage(letter ? 215.9 : 210, letter ? 279.4 : 297, !landscape, border, ink, sets[set],
                std::string(Countries[set % 4]) + ", " + std::to_string(1890 + 3 * set));
        TextObject(30, 35,
                   Lines({"Page border \"" +
                          Settings.PageBorderStyles[static_cast<size_t>(border)].Name + "\"."}),
                   9, "Arial", "NIN", 0, AlignLeft, Grey);
        // The rule runs pw - 65 mm from x = 30, e.g. 145 mm on portrait A4.
        Rule(30, 42, pw - 65, lsHorizontal, 5, ink);
        // Rows of mounts: the ordinary values in rectangles, the high values
        // in the row's own shape.
        const int rows = landscape ? 2 : 3;
        const int shapes[] = {okRectangle, okDiamond, okCircle, okTriangle, okInvertedTriangle};
        int n = 0;
        for (int row = 0; row < rows; ++row) {
            // Row 0 is rectangles; later rows take shapes[(set + row) % 5], e.g. set 2, row 1
            // gives okTriangle.
            const int kind = row == 0 ? okRectangle : shapes[(set + row) % 5];
            const bool upright = kind == okRectangle;
            const int count = upright ? 4 : 3;
            const double w = upright ? 30 : 40, h = upright ? 38 : 36;
            // Each mount is centred in its share of pw - 70 mm and moved 5 mm left; portrait A4
            // rectangles get cell 35, so the first sits at x = 32.5.
            const double cell = (pw - 70) / count;
            // n runs on across rows, so labels and designs do not repeat within a page; the border
            // style 1 + (set + n) % 15 stays within 1 to 15.
            for (int i = 0; i < count; ++i, ++n) {
                TAlbumObject& o = Mount(kind, 35 + i * cell + (cell - w) / 2 - 5, 58 + row * 76, w,
                                        h, 1 + (set + n) % 15, Cream, ink);
                // The below text is the value Design picks for n, values[n % 8], the same value
                // the picture is drawn with.
                Label(o, "No. " + std::to_string(n + 1), Design(motif, set, n).value);
                picture(o, Design(motif, set, n, upright ? 120 : 140, upright ? 150 : 126));
            }
        }
        break;
    }
    }
}
