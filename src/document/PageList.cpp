/*
 * Keeps the album's page names, their count and the current index in step as pages are inserted,
 * removed, cut off or reordered. Each change ends with Recount, so PageCount always follows
 * PageNames, and then sets CurrentPage. The rest writes a page's files for a stem through the page
 * store, or deletes them after dropping their cached bytes.
 */
#include "document/PageList.h"

#include "document/AlbumState.h"
#include "document/PageFields.h"
#include "document/PageFileCache.h"
#include "document/PageFiles.h"
#include "document/PageStore.h"

#include <algorithm>
#include <filesystem>

namespace {

void Recount() {
    Album.PageCount = static_cast<int>(Album.PageNames.size());
}

} // namespace

void InsertPageName(const std::string& name, int place) {
    auto& names = Album.PageNames;
    int at = static_cast<int>(names.size());
    // With CurrentPage 2 in five names the page goes in at 3; min keeps a current index past the
    // end from inserting beyond it, and any other place, ipAtEnd included, appends.
    if (place == ipAfterCurrent) at = std::min(Album.CurrentPage + 1, at);
    // A CurrentPage of -1 inserts at 0.
    if (place == ipBeforeCurrent) at = std::clamp(Album.CurrentPage, 0, at);
    names.insert(names.begin() + at, name);
    Recount();
    Album.CurrentPage = at;
}

void RemoveCurrentPageName() {
    auto& names = Album.PageNames;
    if (names.size() < 2 || Album.CurrentPage < 0 ||
        Album.CurrentPage >= static_cast<int>(names.size()))
        return;
    names.erase(names.begin() + Album.CurrentPage);
    Recount();
    // The erased index now holds the following page; only when the last page went does min step
    // back, e.g. removing index 4 of five leaves current 3.
    Album.CurrentPage = std::min(Album.CurrentPage, Album.PageCount - 1);
}

void TruncatePageNames(int first) {
    auto& names = Album.PageNames;
    // A first of 0 becomes 1, so page 0 always stays.
    first = std::max(first, 1);
    if (first >= static_cast<int>(names.size())) return;
    names.resize(static_cast<size_t>(first));
    Recount();
    Album.CurrentPage = first - 1;
}

void ReorderPageNames(const std::vector<int>& order) {
    std::vector<std::string> names;
    names.reserve(order.size());
    for (int old : order)
        names.push_back(Album.PageNames[static_cast<size_t>(old)]);
    Album.PageNames = std::move(names);
    Recount();
    Album.CurrentPage = 0;
}

bool WriteBlankPage(const std::string& stem) {
    return WritePageWith(stem, {});
}

std::string PageDescBytes() {
    PageFileWriter desc;
    PageDescFields(desc, Album.PageDesc);
    return std::move(desc).Bytes();
}

bool WritePageWith(const std::string& stem, const ObjectList& objects) {
    return WritePageWith(stem, PageDescBytes(), objects);
}

bool WritePageWith(const std::string& stem, std::string_view desc, const ObjectList& objects) {
    // WritePageFiles returns the path that failed, so no path means both files are written.
    return !WritePageFiles(stem, desc, ObjectFileBytes(objects));
}

void DiscardPageFiles(const std::string& stem) {
    if (!IsPageName(stem)) return; // never a path of anything else
    for (const char* ext : {".PAG", ".OBJ"}) {
        const std::string path = PageFileName(stem, ext);
        ForgetPageFile(path);
        std::error_code ec;
        // Errors go into ec and are ignored; a path that is not a regular file is left where it
        // is.
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    }
}
