#include "document/PageStore.h"

#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "document/PageFields.h"
#include "document/PageFiles.h"

#include <algorithm>
#include <cstdio>

namespace {

void FailPageFile(const char* message) {
    Album.FatalError = true;
    InfoMessage(message);
}

// After the message the program ends; FatalError keeps every page
// operation and all drawing quiet while it winds down.
bool EndProgram(const char* message) {
    FailPageFile(message);
    TerminateApplication();
    return false;
}

bool HasCurrentPage() {
    return Album.CurrentPage >= 0 &&
           static_cast<size_t>(Album.CurrentPage) < Album.PageNames.size();
}

} // namespace

std::string PageFileName(const std::string& stem, const std::string& ext) {
    return Album.WorkDir + "/DATA/" + stem + ext;
}

bool IsPageName(const std::string& name) {
    return name.size() == 8 && name[0] == 'T' &&
           std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string NewPageName() {
    auto nameOf = [](int n) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "T%7.7d", n);
        return std::string(buffer);
    };
    const auto& names = Album.PageNames;
    for (int n = 0; n < Album.PageCount; ++n)
        if (std::find(names.begin(), names.end(), nameOf(n)) == names.end()) return nameOf(n);
    return nameOf(Album.PageCount);
}

bool SaveObject(const TAlbumObject& obj, PageFileWriter& file) {
    if (Album.FatalError) return false;
    ObjectFields(file, obj);
    if (file.Flush()) return true;
    FailPageFile("Fatal Error : Save Object.");
    return false;
}

bool SavePage() {
    if (Album.FatalError) return false;
    if (!HasCurrentPage()) return EndProgram("Fatal Error : Save Page.");
    const std::string& stem = Album.PageNames[static_cast<size_t>(Album.CurrentPage)];

    PageFileWriter desc(PageFileName(stem, ".PAG"));
    PageDescFields(desc, Album.PageDesc);
    if (!desc.Close()) return EndProgram("Fatal Error : Save Page.");

    PageFileWriter objects(PageFileName(stem, ".OBJ"));
    objects.Integer(static_cast<std::int32_t>(Album.PageObjects.size()));
    if (!objects.Flush()) return EndProgram("Fatal Error : Save Page.");
    for (const auto& obj : Album.PageObjects)
        if (!SaveObject(*obj, objects)) break;
    if (!objects.Close() || Album.FatalError) return EndProgram("Fatal Error : Save Page.");
    return true;
}

bool LoadObject(TAlbumObject& obj, PageFileReader& file) {
    if (Album.FatalError) return false;
    ObjectFields(file, obj);
    if (file.Failed()) {
        FailPageFile("Fatal Error : Load Object.");
        return false;
    }
    // Text objects end every line with a TAB; an older writer left it off
    // the last one.
    std::string& text = obj.TextBlob.Text;
    if (!text.empty() && text.back() != '\t') text += '\t';
    obj.Layout();
    obj.UpdatePixelRect();
    return true;
}

bool LoadPage() {
    if (Album.FatalError) return false;
    BusyCursor busy;
    if (!HasCurrentPage()) return EndProgram("Fatal Error : Load Page.");
    const std::string& stem = Album.PageNames[static_cast<size_t>(Album.CurrentPage)];

    PageFileReader desc(PageFileName(stem, ".PAG"));
    PageFileReader objects(PageFileName(stem, ".OBJ"));
    str_pagedesc page = Album.PageDesc; // Weight is not stored and stays
    PageDescFields(desc, page);
    if (desc.Failed()) return EndProgram("Fatal Error : Load Page.");
    Album.PageDesc = page;

    Album.PageObjects.clear();
    Album.SelectedCount = 0;
    Album.ObjectCount = 0;
    Album.UpdatePageMetrics();

    std::int32_t count = 0;
    objects.Integer(count);
    // The count is checked against the lines present before anything is
    // made, so a damaged count cannot start a long run of empty objects.
    if (objects.Failed() || count < 0 ||
        static_cast<size_t>(count) > objects.Remaining() / ObjectLines)
        return EndProgram("Fatal Error : Load Page.");
    for (std::int32_t i = 0; i < count && !Album.FatalError; ++i) {
        auto obj = TAlbumObject::Create(okRectangle);
        if (!LoadObject(*obj, objects)) break;
        Album.PageObjects.push_back(std::move(obj));
        ++Album.ObjectCount;
    }
    Album.ObjectCount = static_cast<int>(Album.PageObjects.size());
    Album.SelectedCount = 0;
    if (Album.FatalError) return EndProgram("Fatal Error : Load Page.");
    return true;
}
