#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TAlbumObject;
class PageFileReader;
class PageFileWriter;
struct str_pagedesc;
using ObjectList = std::vector<std::unique_ptr<TAlbumObject>>;

// Every page lives in two files in the DATA folder of the work directory:
// the page descriptor (".PAG", 97 lines) and the objects (".OBJ": the count,
// then 60 lines per object). Only the current page is held in memory.
//
// A page file that cannot be read is fatal: the page store shows one of
// its messages, sets Album.FatalError and asks the application to end.
// While FatalError is set every entry point returns at once and touches no
// file; the results say whether the work was done.
//
// A page that cannot be written (a full disk) is not: the message names
// the file, the old files stay whole and the page stays in memory, so the
// caller stays on it and nothing is lost.

// Writes PageDesc and PageObjects to the files of PageNames[CurrentPage].
bool SavePage();
// Replaces PageDesc and PageObjects by the files of PageNames[CurrentPage]
// and recomputes the page metrics.
bool LoadPage();
// Page `index` (0-based) as its files hold it, for walks that only read
// the pages: the page in memory stays as it is, and the objects are not
// laid out for drawing. Fails like LoadPage.
bool ReadStoredPage(int index, str_pagedesc& desc, ObjectList& objects);
// The object file of `objects`, and writing one to page `index`: for
// walks that change only the objects of pages they read with
// ReadStoredPage. The descriptor file and the page in memory stay; a
// failure is reported like SavePage's.
std::string ObjectFileBytes(const ObjectList& objects);
bool SaveObjectFile(int index, std::string_view bytes);

// Whether both files of page `stem` are there and read without a fault;
// nothing is shown and nothing in memory changes.
bool PageFilesReadable(const std::string& stem);

// One 60-line block. A read failure shows its message and sets
// FatalError; the calling page operation then ends the program.
void SaveObject(const TAlbumObject& obj, PageFileWriter& file);
bool LoadObject(TAlbumObject& obj, PageFileReader& file);

// "T" + n for the smallest n below PageCount that no page uses, or
// PageCount when all of those are taken.
std::string NewPageName();

// The page folder (Album.PageFolder()) + "/" + stem + ext (ext ".PAG" or
// ".OBJ").
std::string PageFileName(const std::string& stem, const std::string& ext);

// Writes a page's two files so that each is its old or its new self
// whatever happens: both go to temporary files, and only when both are
// complete do they replace the old ones. The path that could not be
// written, or nothing.
std::optional<std::string> WritePageFiles(const std::string& stem, std::string_view desc,
                                          std::string_view objects);

// "T" followed by seven digits: the only names the program gives pages, and
// the only ones it accepts from an album file.
bool IsPageName(const std::string& name);
