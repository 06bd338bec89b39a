// mountrix-cli search: finds a text in the objects of an album as the
// search dialog does, in chosen places and over a range of pages.

#include "cli/CliCommand.h"
#include "cli/CliSession.h"
#include "core/Parsing.h"
#include "core/Text.h"
#include "document/AlbumSearch.h"

#include <cstdio>

namespace {

// The names --in takes, in the order of the search locations.
constexpr const char* LocationNames[SearchLocationCount] = {"text",  "image", "title",  "bookmark",
                                                            "above", "below", "inside", "ontop"};

// "above,bookmark": the named locations; nothing for an unknown name.
std::optional<SearchLocations> ReadLocations(std::string list) {
    SearchLocations where{};
    while (!list.empty()) {
        std::string name;
        SplitAtComma(list, name);
        bool known = false;
        for (int l = 0; l < SearchLocationCount; ++l)
            if (Trim(name) == LocationNames[l]) known = where[static_cast<size_t>(l)] = true;
        if (!known) return std::nullopt;
    }
    return where;
}

bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "A-B", "A-", "-B" or "A": either end may be left empty as in the dialog.
std::optional<std::pair<std::string, std::string>> ReadPages(const std::string& text) {
    const size_t dash = text.find('-');
    const std::string from = text.substr(0, dash);
    const std::string to = dash == std::string::npos ? from : text.substr(dash + 1);
    if (!AllDigits(from) || !AllDigits(to)) return std::nullopt;
    return std::pair{from, to};
}

} // namespace

int RunSearch(const std::vector<std::string>& args) {
    const auto parsed = ParseCliArgs(args, 2, {"in", "pages", "password", "workdir"});
    if (!parsed) return ExitUsage;
    const auto where = parsed->Option("in") ? ReadLocations(*parsed->Option("in"))
                                            : std::optional(EverySearchLocation);
    const auto pages = ReadPages(parsed->Option("pages").value_or("-"));
    const std::string text = Trim(parsed->positional[1]);
    if (!where || !pages || text.empty()) {
        std::fprintf(stderr, "mountrix-cli search: needs a text, --in a comma list of text, image, "
                             "title, bookmark, above, below, inside, ontop and --pages A-B\n");
        return ExitUsage;
    }
    CliSession session(*parsed);
    if (!session.Ready() || !session.OpenAlbum(parsed->positional[0])) return ExitFailure;
    const auto matches = SearchAlbum(text, *where, ReadPageRange(pages->first, pages->second));
    if (!session.Healthy()) return ExitFailure;
    for (const SearchMatch& m : matches)
        std::printf("%d\t%s\t%d\n", m.Page, FoundInLabel(m.FoundIn), m.Ref);
    return ExitOk;
}
