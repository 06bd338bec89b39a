// mountrix-cli info: the album, every page and every object as JSON, with
// the geometry the program derives from the stored fields.

#include "cli/CliCommand.h"
#include "cli/CliSession.h"
#include "cli/JsonWriter.h"
#include "core/DeviceMapping.h"
#include "core/Parsing.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"

#include <iostream>

namespace {

// 1 gives R, 2 gives C, and any other value, 0 included, gives L.
const char* AlignLetter(std::uint8_t align) {
    return align == 1 ? "R" : align == 2 ? "C" : "L";
}

// Writes the border as an object of its own, so the caller writes its key first.
void WriteBorder(JsonWriter& json, const str_border& border) {
    json.BeginObject();
    json.Field("width", border.Width);
    json.Field("style", border.Style);
    json.Field("color", FormatColor(border.Color));
    json.Field("image", border.Image);
    json.EndObject();
}

// A template so that str_text and an object's TextBlob can share these six fields; it writes
// fields only, so the caller opens and closes the object.
template <typename T> void WriteTextStyle(JsonWriter& json, const T& text) {
    json.Field("size", text.Size);
    json.Field("name", text.Name);
    json.Field("style", text.Style);
    json.Field("color", FormatColor(text.Color));
    json.Field("text", text.Text);
    json.Field("align", AlignLetter(text.Align));
}

void WriteText(JsonWriter& json, const str_text& text) {
    json.BeginObject();
    WriteTextStyle(json, text);
    json.EndObject();
}

// Writes the key and the object together, so it must be called inside an open object; the four
// values go out as given.
void WriteBox(JsonWriter& json, std::string_view key, double left, double top, double width,
              double height) {
    json.Key(key);
    json.BeginObject();
    json.Field("left", left);
    json.Field("top", top);
    json.Field("width", width);
    json.Field("height", height);
    json.EndObject();
}

void WriteInsets(JsonWriter& json, std::string_view key, double side, double top, double bottom) {
    json.Key(key);
    json.BeginObject();
    json.Field("side", side);
    json.Field("top", top);
    json.Field("bottom", bottom);
    json.EndObject();
}

// Titles become an array in the order of d.Titles, each slot holding its title and subtitle
// objects and its two adjustment values.
void WriteDescriptor(JsonWriter& json, const str_pagedesc& d) {
    json.BeginObject();
    json.Field("width", d.Width);
    json.Field("height", d.Height);
    json.Field("leftMargin", d.LeftMargin);
    json.Field("topMargin", d.TopMargin);
    json.Field("rightMargin", d.RightMargin);
    json.Field("bottomMargin", d.BottomMargin);
    json.Field("header", d.Header);
    json.Field("footer", d.Footer);
    json.Key("border");
    WriteBorder(json, d.Border);
    json.Field("orientation", d.Orientation);
    json.Key("titles");
    json.BeginArray();
    for (const str_title& slot : d.Titles) {
        json.BeginObject();
        json.Key("title");
        WriteText(json, slot.Title);
        json.Key("subTitle");
        WriteText(json, slot.SubTitle);
        json.Field("vAdjust", slot.VAdjust);
        json.Field("sAdjust", slot.SAdjust);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

// Reads the Album's page metrics rather than the descriptor, so it shows the values held for the
// page that is loaded.
void WriteMetrics(JsonWriter& json) {
    json.BeginObject();
    json.Field("pageWidth", Album.PageWidthMM);
    json.Field("pageHeight", Album.PageHeightMM);
    json.Field("contentLeft", Album.ContentLeft);
    json.Field("contentTop", Album.ContentTop);
    json.Field("contentRightGap", Album.ContentRightGap);
    json.Field("contentBottomGap", Album.ContentBottomGap);
    json.Field("contentWidth", Album.ContentWidth);
    json.Field("contentHeight", Album.ContentHeight);
    json.EndObject();
}

// Writes the stored fields in groups under nested keys, then the rectangle PixelRectOf computes
// for the object under a default ScreenMapping.
void WriteObject(JsonWriter& json, const TAlbumObject& o) {
    json.BeginObject();
    json.Field("listIndex", o.ListIndex);
    json.Field("kind", o.Kind);
    json.Field("subKind", o.SubKind);
    json.Field("groupId", o.GroupId);
    json.Field("fillColor", FormatColor(o.FillColor));
    json.Key("border");
    WriteBorder(json, o.BorderRec);
    json.Field("imagePath", o.ImagePath);
    json.Key("textBlob");
    json.BeginObject();
    // TextBlob shares the text style and adds orient and reserved, so it is written inline rather
    // than through WriteText.
    WriteTextStyle(json, o.TextBlob);
    json.Field("orient", o.TextBlob.Orient);
    json.Field("reserved", o.TextBlob.Reserved);
    json.EndObject();
    json.Key("textBlocks");
    json.BeginObject();
    // The four TextBlocks are written under these names in index order, so index 0 is above and
    // index 3 is over.
    const char* blocks[] = {"above", "below", "inside", "over"};
    for (size_t i = 0; i < 4; ++i) {
        json.Key(blocks[i]);
        WriteText(json, o.TextBlocks[i]);
    }
    json.EndObject();
    WriteBox(json, "frame", o.FrameLeft, o.FrameTop, o.FrameWidth, o.FrameHeight);
    WriteBox(json, "outer", o.OuterLeft, o.OuterTop, o.OuterWidth, o.OuterHeight);
    json.Key("gaps");
    json.BeginObject();
    json.Field("above", o.AboveGap);
    json.Field("inside", o.InsideGap);
    json.Field("below", o.BelowGap);
    json.Field("image", o.ImageGap);
    json.EndObject();
    json.Field("insideSpace", o.InsideSpace);
    json.Field("outsideSpace", o.OutsideSpace);
    json.Field("bookmark", o.Bookmark);
    json.Field("packageOffset", o.PackageOffset);
    json.Field("packageLength", o.PackageLength);
    json.Field("selectLock", o.SelectLock);
    json.Field("moveLock", o.MoveLock);

    WriteInsets(json, "insets", o.SideInset, o.TopInset, o.BottomInset);
    json.Key("textHeights");
    json.BeginObject();
    json.Field("above", o.AboveHeight);
    json.Field("below", o.BelowHeight);
    json.Field("inside", o.InsideHeight);
    json.Field("over", o.OverHeight);
    json.EndObject();
    WriteBox(json, "picture", o.PictureLeft, o.PictureTop, o.PictureWidth, o.PictureHeight);
    WriteInsets(json, "pictureInsets", o.PictureSideInset, o.PictureTopInset, o.PictureBottomInset);
    // At zoom 1 on a 96 dpi screen.
    const platform::Rect pixels = PixelRectOf(o, ScreenMapping{});
    json.Key("pixelRect");
    json.BeginObject();
    json.Field("left", pixels.Left);
    json.Field("top", pixels.Top);
    json.Field("right", pixels.Right);
    json.Field("bottom", pixels.Bottom);
    json.EndObject();
    json.EndObject();
}

} // namespace

// Takes one album file argument; the JSON goes to stdout and messages to stderr.
int RunInfo(const std::vector<std::string>& args) {
    const auto parsed = ParseCliArgs(args, 1, {"password", "workdir"});
    if (!parsed) return ExitUsage;
    // The session is kept to the end of the function, as its destructor clears the page objects
    // and removes a temporary work directory.
    CliSession session(*parsed);
    if (!session.Ready() || !session.OpenAlbum(parsed->positional[0])) return ExitFailure;

    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("file", AlbumFilePath());
    json.Field("title", Album.AlbumTitle);
    json.Field("author", Album.AlbumAuthor);
    json.Field("company", Album.AlbumCompany);
    json.Field("email", Album.AlbumEMail);
    json.Field("comments", Album.AlbumComments);
    // Only whether a password is set is written, never the password itself.
    json.Field("passwordProtected", !Album.AlbumPassword.empty());
    json.Field("pageCount", Album.PageCount);
    // currentPage is written before the walk below changes Album.CurrentPage, so it shows the page
    // loaded on open.
    json.Field("currentPage", Album.CurrentPage);
    json.Key("pageNames");
    json.BeginArray();
    for (const std::string& name : Album.PageNames)
        json.String(name);
    json.EndArray();

    // Page by page through the page store, as every album-wide command
    // walks an album: only one page is in memory at a time.
    const int current = Album.CurrentPage;
    json.Key("pages");
    json.BeginArray();
    // The walk stops early when the store turns unhealthy or stdout fails; the arrays and the
    // outer object are still closed, so the text ends balanced.
    for (int i = 0; i < Album.PageCount && session.Healthy() && std::cout; ++i) {
        // The page in memory is saved before CurrentPage moves, and a failed save or load ends the
        // walk.
        if (!SavePage()) break;
        Album.CurrentPage = i;
        if (!LoadPage()) break;
        json.BeginObject();
        json.Field("index", i);
        json.Field("name", Album.PageNames[static_cast<size_t>(i)]);
        json.Key("descriptor");
        WriteDescriptor(json, Album.PageDesc);
        json.Key("metrics");
        WriteMetrics(json);
        json.Key("objects");
        json.BeginArray();
        // Objects are written in the order of PageObjects.
        for (const auto& obj : Album.PageObjects)
            WriteObject(json, *obj);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    // After the last walked page is saved, the page that was current at the start is loaded back.
    if (session.Healthy() && SavePage()) {
        Album.CurrentPage = current;
        LoadPage();
    }
    std::cout.flush();
    // Failure is reported if the store went unhealthy or any write to stdout failed, even when the
    // JSON looks complete.
    return session.Healthy() && std::cout ? ExitOk : ExitFailure;
}
