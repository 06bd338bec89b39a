// mountrix-cli layout: an album of centred rows of mounts from a stamp list.

#include "cli/CliCommand.h"
#include "cli/CliPaper.h"
#include "cli/CliSession.h"
#include "config/BuiltInPageDesc.h"
#include "config/Settings.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "editing/StampListImport.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>

namespace {

// Every layout option error is a usage error.
int Fail(const char* text) {
    std::fprintf(stderr, "mountrix-cli layout: %s\n", text);
    return ExitUsage;
}

// The text named by --above or --below: its place among the three texts.
std::optional<std::size_t> TextIndex(const std::string& name) {
    // The index is the text's place in MountChoices::Places.
    if (name == "catalog") return 0;
    if (name == "denomination") return 1;
    if (name == "alt") return 2;
    return std::nullopt;
}

// The page setup the pages get: the template album's first page, or the
// program's own; then the paper asked for.
bool ChoosePageSetup(CliSession& session, const CliArgs& args) {
    // The built-in setup comes first and stays when no template is given.
    Album.PageDesc = BuiltInPageDesc();
    if (const auto templ = args.Option("template")) {
        if (!session.OpenAlbum(*templ)) return false;
        // If the template opened on another page, its first page is loaded, since that page's
        // descriptor is the one taken.
        if (Album.CurrentPage != 0) {
            Album.CurrentPage = 0;
            if (!LoadPage()) return false;
        }
        // The new album takes the page setup alone, not the template's
        // properties or its password.
        Album.AlbumTitle = Album.AlbumAuthor = Album.AlbumCompany = Album.AlbumEMail =
            Album.AlbumComments = "";
        Album.AlbumPassword.clear();
    }
    if (const auto paper = args.Option("paper")) {
        double w = 0, h = 0;
        // The result is not checked because RunLayout has already refused any paper that PaperSize
        // does not know.
        PaperSize(*paper, w, h);
        Album.PageDesc.Width = w;
        Album.PageDesc.Height = h;
        Album.PageDesc.Orientation = "P";
    }
    // The objects of any template page are dropped, and UpdatePageMetrics recomputes the page
    // metrics from the final descriptor.
    Album.PageObjects.clear();
    Album.ObjectCount = Album.SelectedCount = 0;
    Album.UpdatePageMetrics();
    return true;
}

// "page 2: 5 rows, 23 stamps, 1 heading".
void PrintPageSummary(int number, const ObjectList& objects) {
    // Rows are the distinct GroupIds of shapes; text objects count as headings, and other kinds
    // count as neither. One shape and no text prints "page 1: 1 row, 1 stamp, 0 headings".
    std::set<int> rows;
    int stamps = 0, headings = 0;
    for (const auto& object : objects) {
        if (IsShape(object->Kind)) {
            ++stamps;
            rows.insert(object->GroupId);
        } else if (object->Kind == okTextObject) {
            ++headings;
        }
    }
    std::printf("page %d: %zu row%s, %d stamp%s, %d heading%s\n", number, rows.size(),
                rows.size() == 1 ? "" : "s", stamps, stamps == 1 ? "" : "s", headings,
                headings == 1 ? "" : "s");
}

} // namespace

int RunLayout(const std::vector<std::string>& args) {
    const auto parsed = ParseCliArgs(args, 2, {"paper", "template", "above", "below", "workdir"});
    if (!parsed) return ExitUsage;
    double w = 0, h = 0;
    // The paper is checked here, before any session, so a bad value costs no work directory;
    // ChoosePageSetup reads it again later.
    if (const auto paper = parsed->Option("paper"); paper && !PaperSize(*paper, w, h))
        return Fail("--paper takes A4, Letter or WxH in mm.");
    MountChoices choices;
    const auto above = parsed->Option("above"), below = parsed->Option("below");
    if (above || below) {
        // Naming either option sets all three texts to N first, and each named one then gets A or
        // B. --above catalog --below alt gives {A, N, B}; naming the same text for both is
        // refused.
        choices.Places = {'N', 'N', 'N'};
        for (const auto& [value, letter] : {std::pair{above, 'A'}, std::pair{below, 'B'}}) {
            if (!value) continue;
            const auto index = TextIndex(*value);
            if (!index) return Fail("--above and --below take catalog, denomination or alt.");
            if (choices.Places[*index] != 'N')
                return Fail("a text goes either above or below the stamp.");
            choices.Places[*index] = letter;
        }
    }

    CliSession session(*parsed);
    if (!session.Ready()) return ExitFailure;
    // Settings are read by the session, so the choices can only be taken from them after it is
    // built.
    if (!above && !below) choices = ChoicesFromSettings();
    // The list names the pictures so that the mounts show them.
    choices.UseImage = true;
    const std::string& listPath = parsed->positional[0];
    const auto bytes = ReadFileBytes(listPath);
    if (!bytes) {
        std::fprintf(stderr, "mountrix-cli layout: unable to read %s.\n", listPath.c_str());
        return ExitFailure;
    }
    if (!ChoosePageSetup(session, *parsed)) return ExitFailure;

    const std::string folder = std::filesystem::path(listPath).parent_path().string();
    // The first default width and height are passed as defaults, together with the list's own
    // folder.
    const StampList list =
        ReadStampList(*bytes, Settings.DefaultWidth[0], Settings.DefaultHeight[0], folder);
    LaidOutList laid = LayOutStampList(list, CurrentContentBox(), choices, Settings.OS_Horizontal,
                                       Settings.OS_Vertical);
    // A list with problems is a usage error, and no album is written.
    if (!laid.Problems.empty()) {
        std::fprintf(stderr, "mountrix-cli layout: %s cannot be laid out:\n%s", listPath.c_str(),
                     DescribeProblems(laid.Problems).c_str());
        return ExitUsage;
    }
    for (std::size_t i = 0; i < laid.Pages.size(); ++i)
        PrintPageSummary(static_cast<int>(i + 1), laid.Pages[i]);
    std::printf("%s\n", LayoutSummary(laid).c_str());
    if (!StoreListPages(laid)) return ExitFailure;
    // The album path is set to the output only now, after the pages are stored, and SaveAlbumFile
    // then writes there.
    SetAlbumPath(parsed->positional[1]);
    return SaveAlbumFile() && session.Healthy() ? ExitOk : ExitFailure;
}
