/*
 * Support for album tests. Pages and objects are turned into the text of every stored field, in
 * the order PageDescFields and ObjectFields visit them. Reproducible random pages come from a
 * seeded generator and are written through Album and SavePage, and a scoped file size cap makes
 * writes fail as on a full disk. Lengths are drawn in whole hundredths of a millimetre. MakeAlbum
 * returns snapshots taken before each page is saved, for comparison after a reload.
 */
#include "AlbumTestSupport.h"

#include "core/Cp1252.h"
#include "document/PageFields.h"
#include "document/PageStore.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace {

// Visitor passed to the field functions; each callback appends one field's text. Reals use %.17g,
// which is enough digits for distinct doubles to print differently.
struct ExactText {
    std::vector<std::string> out;
    void Real(double v) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        out.emplace_back(buffer);
    }
    void Integer(std::int32_t v) { out.push_back(std::to_string(v)); }
    void Color(ColorRef v) { out.push_back(std::to_string(v)); }
    void String(const std::string& v) { out.push_back(v); }
    void Style(const std::string& v) { out.push_back(v); }
    void Align(std::uint8_t v) { out.push_back(std::to_string(v)); }
    void Bool(bool v) { out.push_back(v ? "true" : "false"); }
};

} // namespace

std::vector<std::string> StoredFields(const str_pagedesc& desc) {
    ExactText f;
    PageDescFields(f, desc);
    return f.out;
}

std::vector<std::string> StoredFields(const TAlbumObject& obj) {
    ExactText f;
    ObjectFields(f, obj);
    return f.out;
}

PageSnapshot SnapshotCurrentPage() {
    // The description comes first, then each object in page order, so object order is part of
    // equality.
    PageSnapshot page{StoredFields(Album.PageDesc), {}};
    for (const auto& obj : Album.PageObjects)
        page.objects.push_back(StoredFields(*obj));
    return page;
}

// Draws a whole number of hundredths and divides by 100. Mm(0, 3) draws from 0 to 300, so a draw
// of 157 gives 1.57.
double RandomPages::Mm(double low, double high) {
    return std::uniform_int_distribution<int>(static_cast<int>(low * 100),
                                              static_cast<int>(high * 100))(rng) /
           100.0;
}

// The length is itself random, from 0 to length pieces. Each piece is one alphabet entry, so a
// multi-byte UTF-8 letter counts as one character.
std::string RandomPages::Text(int length) {
    // Accented letters, the euro sign and blanks all have a Windows-1252 form.
    static const std::vector<std::string> alphabet = {"a", "Z", "7", " ", ".", ",",  "~", "<", ">",
                                                      "é", "ß", "€", "Ü", "$", "\"", "'", "[", "]"};
    std::string s;
    const int n = Int(0, length);
    for (int i = 0; i < n; ++i)
        s += alphabet[static_cast<size_t>(Int(0, static_cast<int>(alphabet.size()) - 1))];
    return s;
}

// Zero to three lines, each in angle brackets and followed by a tab, for example <a é>\t<Z>\t.
std::string RandomPages::Lines() {
    std::string text;
    for (int i = Int(0, 3); i > 0; --i)
        text += "<" + Text(12) + ">\t";
    return text;
}

str_text RandomPages::TextBlock() {
    static const char* fonts[] = {"Arial", "Times New Roman", "Courier New", "Liberation Sans"};
    static const char* styles[] = {"NNN", "BNN", "NIN", "NNU", "BIU"};
    str_text t;
    t.Size = Int(6, 20);
    t.Name = fonts[Int(0, 3)];
    t.Style = styles[Int(0, 4)];
    t.Color = static_cast<ColorRef>(rng());
    // One block in three, on average, gets empty text.
    t.Text = Int(0, 2) == 0 ? "" : Lines();
    t.Align = static_cast<std::uint8_t>(Int(0, 2));
    return t;
}

str_pagedesc RandomPages::PageDesc() {
    str_pagedesc d;
    for (double* v : {&d.Width, &d.Height})
        *v = Mm(100, 400);
    for (double* v :
         {&d.LeftMargin, &d.TopMargin, &d.RightMargin, &d.BottomMargin, &d.Header, &d.Footer})
        *v = Mm(0, 40);
    d.Border = {Mm(0, 8), Int(0, 15), static_cast<ColorRef>(rng()), Text(10)};
    d.Orientation = Int(0, 1) ? "P" : "L";
    for (auto& slot : d.Titles) {
        slot.Title = TextBlock();
        slot.SubTitle = TextBlock();
        slot.VAdjust = Mm(-5, 5);
        slot.SAdjust = Mm(-5, 5);
    }
    return d;
}

std::unique_ptr<TAlbumObject> RandomPages::Object() {
    static const int kinds[] = {okRectangle,      okDiamond,    okTriangle, okInvertedTriangle,
                                okCircle,         okTextObject, okLine,     okPageBorderCorner,
                                okPageBorderEdge, okPageTitle};
    // One of the ten kinds, drawn uniformly.
    auto o = TAlbumObject::Create(kinds[Int(0, 9)]);
    o->FillColor = static_cast<ColorRef>(rng());
    o->BorderRec = {Mm(0, 3), Int(0, 4), static_cast<ColorRef>(rng()), Text(8)};
    o->ImagePath = Int(0, 1) ? "/pictures/" + Text(10) + ".bmp" : "";
    o->TextBlob = {Int(6, 30),     "Arial",
                   "BNN",          static_cast<ColorRef>(rng()),
                   Lines(),        static_cast<std::uint8_t>(Int(0, 2)),
                   90 * Int(0, 3), Int(-100000, 100000)};
    for (auto& block : o->TextBlocks)
        block = TextBlock();
    o->FrameLeft = Mm(0, 200);
    o->FrameTop = Mm(0, 250);
    o->FrameWidth = Mm(5, 80);
    o->FrameHeight = Mm(5, 80);
    o->OuterLeft = Mm(0, 200);
    o->OuterTop = Mm(0, 250);
    o->OuterWidth = Mm(5, 90);
    o->OuterHeight = Mm(5, 90);
    o->SubKind = Int(0, 5);
    o->GroupId = Int(-1, 4);
    o->AboveGap = Mm(0, 3);
    o->InsideGap = Mm(0, 3);
    o->BelowGap = Mm(0, 3);
    o->ImageGap = Mm(0, 3);
    o->InsideSpace = Mm(0, 3);
    o->OutsideSpace = Mm(0, 3);
    o->Bookmark = Text(20);
    // About half the objects get offset 0; the rest get an offset of at least 4.
    o->PackageOffset = Int(0, 1) ? 0 : Int(4, 1 << 30);
    o->PackageLength = Int(0, 1 << 20);
    o->SelectLock = Int(0, 1);
    o->MoveLock = Int(0, 1);
    // Layout runs after every frame, gap and text is set.
    o->Layout();
    return o;
}

// All pages are named before any is saved, so PageCount is already final. Each page is then made
// current, filled, snapshotted and written with SavePage. Finally a random page is made current
// and read back with LoadPage, and the album texts are set.
std::vector<PageSnapshot> RandomPages::MakeAlbum(int pages, int maxObjects) {
    auto& album = Album;
    album.PageNames.clear();
    album.PageCount = 0;
    for (int i = 0; i < pages; ++i) {
        album.PageNames.push_back(NewPageName());
        album.PageCount = i + 1;
    }
    std::vector<PageSnapshot> written;
    for (int i = 0; i < pages; ++i) {
        album.CurrentPage = i;
        album.PageDesc = PageDesc();
        album.PageObjects.clear();
        for (int k = Int(0, maxObjects); k > 0; --k)
            album.PageObjects.push_back(Object());
        album.ObjectCount = static_cast<int>(album.PageObjects.size());
        written.push_back(SnapshotCurrentPage());
        SavePage();
    }
    album.CurrentPage = Int(0, pages - 1);
    LoadPage();
    album.AlbumTitle = Text(20);
    album.AlbumAuthor = Text(20);
    album.AlbumCompany = Text(20);
    album.AlbumEMail = Text(20);
    album.AlbumComments = Text(10) + "\r\n" + Text(30);
    return written;
}

void AlbumTest::SetUp() {
    DocumentTest::SetUp();
    // DATA is created after the base reset, giving page files a folder.
    std::filesystem::create_directories(work.path() + "/DATA");
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // SIGXFSZ is ignored, so a write past the limit fails instead of ending the process. The old
    // limits are kept for the destructor, and only the soft limit changes.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old);
}
