/*
 * Reads and writes a page's two files, the descriptor (.PAG) and the objects (.OBJ), through the
 * shared field lists, so writer and reader walk the same lines. Writing builds the bytes in
 * memory, skips each file the cache shows already holds them, replaces the rest atomically and
 * remembers what was committed. Reading fills a descriptor copy and a fresh object list and hands
 * them to Album only once all of it has been read. A damaged file sets FatalError and ends the
 * program; from then on every entry point returns false at once.
 */
#include "document/PageStore.h"

#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "document/PageFields.h"
#include "document/PageFileCache.h"
#include "document/PageFiles.h"
#include "document/Session.h"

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

// The object count of an object file, checked against the lines present
// before anything is made, so a damaged count cannot start a long run of
// empty objects.
std::optional<std::int32_t> ReadObjectCount(PageFileReader& objects) {
    std::int32_t count = 0;
    objects.Integer(count);
    // A failed read leaves count 0 and sets Failed. With 125 lines left after the count, at most 2
    // objects of 60 lines can fit, so a count of 3 is refused.
    if (objects.Failed() || count < 0 ||
        static_cast<size_t>(count) > objects.Remaining() / ObjectLines)
        return std::nullopt;
    return count;
}

bool FileHolds(const std::string& path, std::string_view bytes) {
    // A missing or unreadable file gives no content and so never counts as holding the bytes.
    const std::string* content = PageFileContent(path);
    return content && *content == bytes;
}

bool HasCurrentPage() {
    return Album.CurrentPage >= 0 &&
           static_cast<size_t>(Album.CurrentPage) < Album.PageNames.size();
}

} // namespace

std::string PageFileName(const std::string& stem, const std::string& ext) {
    return Album.PageFolder() + "/" + stem + ext;
}

std::optional<std::string> WritePageFiles(const std::string& stem, std::string_view desc,
                                          std::string_view objects) {
    const std::string descPath = PageFileName(stem, ".PAG");
    const std::string objectsPath = PageFileName(stem, ".OBJ");
    // A file that already holds its bytes stays as it is, so that a page
    // left unchanged is never reported as unwritable on a full disk.
    const bool descKept = FileHolds(descPath, desc);
    const bool objectsKept = FileHolds(objectsPath, objects);
    if (descKept && objectsKept) return std::nullopt;
    std::optional<ReplacingFile> descFile, objectsFile;
    if (!descKept) descFile.emplace(descPath, ReplacingFile::Durability::Atomic);
    if (!objectsKept) objectsFile.emplace(objectsPath, ReplacingFile::Durability::Atomic);
    // Both files are written and finished before either is committed, so a failed write leaves
    // both older files in place.
    if (descFile && (!descFile->Write(desc) || !descFile->Finish())) return descPath;
    if (objectsFile && (!objectsFile->Write(objects) || !objectsFile->Finish())) return objectsPath;
    if (descFile && !descFile->Commit()) return descPath;
    // Each file is remembered only right after its commit, so the cache never holds bytes that are
    // not on disk.
    if (descFile) RememberPageFile(descPath, desc);
    if (objectsFile && !objectsFile->Commit()) return objectsPath;
    if (objectsFile) RememberPageFile(objectsPath, objects);
    return std::nullopt;
}

bool IsPageName(const std::string& name) {
    // For example T0000042: a T and seven digits.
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
    // This returns the lowest number whose name is unused. While PageCount matches the distinct
    // names, if every number below it is taken those are all the names, so the name for PageCount
    // itself is free.
    for (int n = 0; n < Album.PageCount; ++n)
        if (std::find(names.begin(), names.end(), nameOf(n)) == names.end()) return nameOf(n);
    return nameOf(Album.PageCount);
}

void SaveObject(const TAlbumObject& obj, PageFileWriter& file) {
    ObjectFields(file, obj);
}

std::string ObjectFileBytes(const ObjectList& objects) {
    PageFileWriter file;
    // The count goes first; ReadObjectCount checks it against the lines that follow.
    file.Integer(static_cast<std::int32_t>(objects.size()));
    for (const auto& obj : objects)
        SaveObject(*obj, file);
    return std::move(file).Bytes();
}

namespace {

void CannotWritePage(const std::string& path) {
    InfoMessage("Unable to write the page file " + path +
                " - the page stays as it is on screen and the album is unchanged. Please "
                "make room on the disk and try again.");
}

} // namespace

bool SavePage() {
    if (Album.FatalError) return false;
    if (!HasCurrentPage()) return EndProgram("Fatal Error : Save Page.");
    const std::string& stem = Album.PageNames[static_cast<size_t>(Album.CurrentPage)];

    PageFileWriter desc;
    PageDescFields(desc, Album.PageDesc);
    if (const auto failed =
            WritePageFiles(stem, desc.Bytes(), ObjectFileBytes(Album.PageObjects))) {
        CannotWritePage(*failed);
        return false;
    }
    // The session is recorded only after both files are in place.
    RecordSession();
    return true;
}

bool SaveObjectFile(int index, std::string_view bytes) {
    if (Album.FatalError) return false;
    if (index < 0 || static_cast<size_t>(index) >= Album.PageNames.size())
        return EndProgram("Fatal Error : Save Page.");
    const std::string path = PageFileName(Album.PageNames[static_cast<size_t>(index)], ".OBJ");
    ReplacingFile file(path, ReplacingFile::Durability::Atomic);
    if (!file.Write(bytes) || !file.Commit()) {
        CannotWritePage(path);
        return false;
    }
    // The bytes are remembered only after the commit succeeds.
    RememberPageFile(path, bytes);
    RecordSession();
    return true;
}

namespace {

// The stored fields of one object, without the layout drawing needs.
bool ReadObject(TAlbumObject& obj, PageFileReader& file) {
    if (Album.FatalError) return false;
    // Fields read before a failure keep their new values; the caller discards the object.
    ObjectFields(file, obj);
    if (file.Failed()) {
        FailPageFile("Fatal Error : Load Object.");
        return false;
    }
    // Text objects end every line with a TAB; an older writer left it off
    // the last one.
    std::string& text = obj.TextBlob.Text;
    // For example "a\tb" becomes "a\tb\t", while "a\tb\t" stays as it is.
    if (!text.empty() && text.back() != '\t') text += '\t';
    return true;
}

// The descriptor file of page `stem`; a damaged file ends the program.
bool ReadPageDesc(const std::string& stem, str_pagedesc& desc) {
    PageFileReader file(PageFileName(stem, ".PAG"));
    PageDescFields(file, desc);
    // EndProgram always returns false, so the result is true only for a clean read.
    return !file.Failed() || EndProgram("Fatal Error : Load Page.");
}

// The object file of page `stem`, the objects laid out when `layOut`; a
// damaged file ends the program.
bool ReadPageObjects(const std::string& stem, ObjectList& objects, bool layOut) {
    PageFileReader file(PageFileName(stem, ".OBJ"));
    // Clearing first leaves an empty list when the count is refused.
    objects.clear();
    const auto count = ReadObjectCount(file);
    if (!count) return EndProgram("Fatal Error : Load Page.");
    objects.reserve(static_cast<size_t>(*count));
    for (std::int32_t i = 0; i < *count && !Album.FatalError; ++i) {
        // Every object starts as a rectangle; the read then overwrites Kind and the other stored
        // fields.
        auto obj = TAlbumObject::Create(okRectangle);
        // A failed read sets FatalError, so breaking here always leads to EndProgram below.
        if (!(layOut ? LoadObject(*obj, file) : ReadObject(*obj, file))) break;
        obj->ListIndex = static_cast<int>(objects.size());
        objects.push_back(std::move(obj));
    }
    return !Album.FatalError || EndProgram("Fatal Error : Load Page.");
}

} // namespace

bool LoadObject(TAlbumObject& obj, PageFileReader& file) {
    if (!ReadObject(obj, file)) return false;
    // The geometry is derived from the stored fields, measured without a printer canvas.
    obj.Layout();
    return true;
}

bool LoadPage() {
    if (Album.FatalError) return false;
    BusyCursor busy;
    if (!HasCurrentPage()) return EndProgram("Fatal Error : Load Page.");
    const std::string& stem = Album.PageNames[static_cast<size_t>(Album.CurrentPage)];

    // Fields the file lacks keep their current values, and Album.PageDesc changes only after a
    // clean read.
    str_pagedesc page = Album.PageDesc; // Weight is not stored and stays
    if (!ReadPageDesc(stem, page)) return false;
    Album.PageDesc = page;

    Album.PageObjects.clear();
    Album.SelectedCount = 0;
    Album.ObjectCount = 0;
    // The page metrics are updated for the new descriptor before any object is read.
    Album.UpdatePageMetrics();
    ObjectList objects;
    // On failure PageObjects stays empty.
    if (!ReadPageObjects(stem, objects, true)) return false;
    Album.PageObjects = std::move(objects);
    Album.ObjectCount = static_cast<int>(Album.PageObjects.size());
    return true;
}

bool ReadStoredPage(int index, str_pagedesc& desc, ObjectList& objects) {
    if (Album.FatalError) return false;
    if (index < 0 || static_cast<size_t>(index) >= Album.PageNames.size())
        return EndProgram("Fatal Error : Load Page.");
    const std::string& stem = Album.PageNames[static_cast<size_t>(index)];
    // As in LoadPage, fields not stored start from the current descriptor; these objects are not
    // laid out.
    desc = Album.PageDesc;
    return ReadPageDesc(stem, desc) && ReadPageObjects(stem, objects, false);
}

// The same checks as loading, but damage only returns false: no message, no FatalError, and the
// objects are dropped.
bool PageFilesReadable(const std::string& stem) {
    PageFileReader desc(PageFileName(stem, ".PAG"));
    str_pagedesc page;
    PageDescFields(desc, page);
    if (desc.Failed()) return false;
    PageFileReader objects(PageFileName(stem, ".OBJ"));
    const auto count = ReadObjectCount(objects);
    if (!count) return false;
    for (std::int32_t i = 0; i < *count; ++i) {
        auto obj = TAlbumObject::Create(okRectangle);
        // ObjectFields is called directly, so the TAB ending and the layout are skipped.
        ObjectFields(objects, *obj);
        if (objects.Failed()) return false;
    }
    return true;
}
