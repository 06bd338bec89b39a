/*
 * Reads and writes the album file. A load reads and checks the whole layout first, asks for any
 * password, then copies every page's two files into the DATA folder and takes the names, counts
 * and properties over into Album. A save first writes the current page, then streams the header,
 * the page files, the scrambled trailer and the properties through a ReplacingFile that replaces
 * the album file only on Commit. AlbumDisk.SavedVersion is refreshed after each successful load or
 * save, so the next save can tell whether another program wrote the file in the meantime.
 */
#include "document/AlbumFile.h"

#include "core/Cp1252.h"
#include "core/ReplacingFile.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumDisk.h"
#include "document/AlbumFormat.h"
#include "document/AlbumHooks.h"
#include "document/AlbumReader.h"
#include "document/AlbumState.h"
#include "document/ImagePackage.h"
#include "document/PageFileCache.h"
#include "document/PageStore.h"
#include "document/Session.h"
#include "document/TrailerScrambler.h"

#include <filesystem>

using namespace AlbumFormat;

namespace {

// AlbumFilePath joins the folder and the name directly, so the folder must end in a slash.
void EnsureFolderSeparator() {
    if (!EndsWith(Album.AlbumFolder, "/")) Album.AlbumFolder += '/';
}

// Copies every page's two files into the DATA folder.
std::optional<std::string> UnpackPages(const AlbumSource& source, const AlbumLayout& layout) {
    std::error_code ignored;
    // A failure to create the folder is not reported here; the CopyTo calls below then fail with
    // their numbered messages.
    std::filesystem::create_directories(Album.PageFolder(), ignored);
    ForgetAllPageFiles();
    for (const PackedPage& page : layout.Pages) {
        if (!source.CopyTo(page.DescOffset, page.DescSize, PageFileName(page.Name, ".PAG")))
            return "File read/write error #104.";
        if (!source.CopyTo(page.ObjOffset, page.ObjSize, PageFileName(page.Name, ".OBJ")))
            return "File read/write error #106.";
    }
    return std::nullopt;
}

void TakeOver(const AlbumLayout& layout) {
    Album.PageNames.clear();
    for (const PackedPage& page : layout.Pages)
        Album.PageNames.push_back(page.Name);
    Album.PageCount = layout.PageCount;
    Album.CurrentPage = layout.CurrentPage;
    Album.AlbumPassword = Utf8FromCp1252(layout.Password);
    const AlbumProperties p = SplitProperties(TextFromFile(layout.Properties));
    Album.AlbumTitle = p.Title;
    Album.AlbumAuthor = p.Author;
    Album.AlbumCompany = p.Company;
    Album.AlbumEMail = p.EMail;
    Album.AlbumComments = p.Comments;
    // Clearing this means the loaded album's pictures come from the package beside its own file.
    AlbumDisk.PackageInUse.clear();
}

// A number line of the album file.
bool WriteNumber(ReplacingFile& out, std::uint64_t value, int width) {
    const auto digits = FixedDigits(value, width);
    return digits && out.Write(*digits + "\r\n");
}

// One page file: its size line, then its bytes.
bool WritePageFile(ReplacingFile& out, const std::string& stem, const char* ext,
                   std::uint64_t& checksum) {
    const std::string* bytes = PageFileContent(PageFileName(stem, ext));
    // A page file with no content, or with a size too long for SizeDigits, fails the whole save.
    if (!bytes || !WriteNumber(out, bytes->size(), SizeDigits)) return false;
    checksum += bytes->size();
    return out.Write(*bytes);
}

std::string PropertiesText() {
    AlbumProperties p{Album.AlbumTitle, Album.AlbumAuthor, Album.AlbumCompany, Album.AlbumEMail,
                      Album.AlbumComments};
    // The length field has four digits; what does not fit is the end of
    // the comments.
    return FileText(JoinProperties(p), MaxProperties);
}

bool WriteAlbum(const std::string& path) {
    // The count is that of the names that follow, so the file always reads back.
    const std::uint64_t pages = Album.PageNames.size();
    PackageForSave package;
    // The package is prepared before the album file is opened, so a failure here leaves the album
    // file untouched.
    if (!package.Ready()) return false;
    ReplacingFile out(path);
    if (!out.Write(HeaderLine()) || !WriteNumber(out, pages, CountDigits) ||
        !WriteNumber(out, static_cast<std::uint64_t>(Album.CurrentPage), CountDigits))
        return false;
    // The checksum is the page count plus the size of every page file: 2 pages with files of 100,
    // 200, 50 and 70 bytes give 2 + 420 = 422.
    std::uint64_t checksum = pages;
    for (const std::string& name : Album.PageNames) {
        // A name that is not a valid page name fails the save rather than producing a file that
        // cannot be read back.
        if (!IsPageName(name) || !out.Write(name + "\r\n") ||
            !WritePageFile(out, name, ".PAG", checksum) ||
            !WritePageFile(out, name, ".OBJ", checksum))
            return false;
    }
    const auto trailer = PlainTrailer(checksum, Cp1252FromUtf8(Album.AlbumPassword));
    if (!trailer || !out.Write(ScrambleText(*trailer) + "\r\n")) return false;
    const std::string properties = PropertiesText();
    if (!WriteNumber(out, properties.size(), PropertiesDigits) || !out.Write(properties + "\r\n") ||
        !out.Finish())
        return false;
    // The package the album refers to goes in place right before the album
    // file, both complete by now.
    return package.Place() && out.Commit();
}

// Another program (or another instance of this one) may have written the
// album file since it was read or saved here: replacing it then undoes that
// work, so the user decides.
bool ChangedElsewhereMayGo(const std::string& path) {
    // With no known version there is nothing to compare against; a file whose version cannot be
    // read now is also let go without asking.
    if (!AlbumDisk.SavedVersion) return true;
    const std::optional<FileVersion> now = FileVersionOf(path);
    if (!now || *now == *AlbumDisk.SavedVersion) return true;
    return ConfirmYesNo(Album.AlbumName + " was changed by another program since you opened it: "
                                          "replace it?");
}

} // namespace

std::string AlbumFilePath() {
    return Album.AlbumFolder + Album.AlbumName + Album.AlbumExtension;
}

void SetAlbumPath(const std::string& file) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(file, ec);
    // A path that cannot be made absolute is used as given.
    if (ec) p = file;
    std::string name = p.filename().string();
    Album.AlbumExtension = ".mxa";
    // Only a name longer than the extension is split: "Stamps.Mxa" gives the name "Stamps" and the
    // extension ".Mxa", while a file named just ".mxa" keeps that as its name and gets ".mxa"
    // added.
    if (name.size() > 4 && EqualsNoCase(name.substr(name.size() - 4), ".mxa")) {
        Album.AlbumExtension = name.substr(name.size() - 4);
        name.resize(name.size() - 4);
    }
    Album.AlbumFolder = p.parent_path().string();
    EnsureFolderSeparator();
    Album.AlbumName = name;
    // The old version belonged to the previous path; without it, the next save does not ask about
    // changes made elsewhere.
    AlbumDisk.SavedVersion.reset();
}

bool LoadAlbumFile() {
    bool pagesReplaced = false;
    return LoadAlbumFile(pagesReplaced);
}

bool LoadAlbumFile(bool& pagesReplaced) {
    pagesReplaced = false;
    if (Album.FatalError) return false;
    BusyCursor busy;
    EnsureFolderSeparator();
    const std::string path = AlbumFilePath();
    // A save of this album that was cut short left its temporary file.
    ReplacingFile::RemoveLeftover(path);
    AlbumSource source(path);
    if (!source.IsOpen()) {
        InfoMessage("Unable to open the album file " + path + ".");
        return false;
    }
    // These window updates happen as soon as the file opens, even if its layout later proves
    // damaged.
    AlbumWindow().ShowPackageCommand(FileExists(Album.PackagePath()));
    AlbumWindow().RefreshCaption();
    AlbumWindow().AddToFileList(path);

    AlbumLayout layout;
    auto failure = ReadAlbumLayout(source, layout);
    if (failure) {
        InfoMessage(*failure);
        return false;
    }
    // A cancelled or wrong password clears the stored password and stops before any page file is
    // touched.
    if (!layout.Password.empty() && !AskAlbumPassword(Utf8FromCp1252(layout.Password))) {
        Album.AlbumPassword.clear();
        return false;
    }
    AlbumWindow().ForgetEdits();
    // From here on the DATA folder's page files are being replaced, so on a failure the caller is
    // left with an album it has to reset.
    pagesReplaced = true;
    if ((failure = UnpackPages(source, layout))) {
        InfoMessage(*failure);
        return false;
    }
    TakeOver(layout);
    // If the current page fails to load, false is returned with pagesReplaced already true.
    if (!LoadPage()) return false;
    AlbumWindow().ShowNewPage();
    Album.AlbumModified = false;
    AlbumDisk.SavedVersion = FileVersionOf(path);
    RecordSession();
    AlbumWindow().UpdateClipboardMenus();
    return true;
}

bool SaveAlbumFile() {
    if (Album.FatalError) return false;
    AlbumWindow().DeselectAll();
    // The current page is written to its page files first, because the album file copies them from
    // there.
    if (!SavePage()) return false;
    BusyCursor busy;
    EnsureFolderSeparator();
    const std::string path = AlbumFilePath();
    if (!ChangedElsewhereMayGo(path)) return false;
    if (!WriteAlbum(path)) {
        InfoMessage("Unable to save the album file " + path +
                    " - the last saved copy is unchanged.");
        return false;
    }
    // Reached only after Commit, so a failed save keeps AlbumModified set.
    Album.AlbumModified = false;
    AlbumDisk.SavedVersion = FileVersionOf(path);
    RecordSession();
    AlbumWindow().AlbumSaved();
    AlbumWindow().RefreshCaption();
    AlbumWindow().AddToFileList(path);
    return true;
}
