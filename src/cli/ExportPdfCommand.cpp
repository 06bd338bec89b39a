// mountrix-cli export-pdf: pages of an album as a PDF through the print
// path, every page on a sheet of its exact size.

#include "cli/CliCommand.h"
#include "cli/CliSession.h"
#include "document/AlbumState.h"
#include "render/PdfExport.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr int MinDpi = 72;
constexpr int MaxDpi = 2400;

// A plain decimal number of at most six digits.
std::optional<int> Decimal(std::string_view text) {
    // At most six digits keeps the value below 1000000, so it cannot overflow an int; signs,
    // spaces and decimal points are refused.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "A-B" or a single page "N".
bool ParseRange(const std::string& text, int& from, int& to) {
    const size_t dash = text.find('-');
    // For "3-7" the range is 3 to 7; "5" has no dash, so substr takes the whole text and last
    // equals first. "-5" and "3-" fail on an empty part.
    const auto first = Decimal(std::string_view(text).substr(0, dash));
    const auto last =
        dash == std::string::npos ? first : Decimal(std::string_view(text).substr(dash + 1));
    if (!first || !last) return false;
    from = *first;
    to = *last;
    return true;
}

} // namespace

int RunExportPdf(const std::vector<std::string>& args) {
    // Options are checked before the session is built, so a usage error makes no work directory.
    const auto parsed = ParseCliArgs(args, 2, {"pages", "dpi", "password", "workdir"});
    if (!parsed) return ExitUsage;
    int dpi = 600;
    if (const auto text = parsed->Option("dpi")) {
        const auto value = Decimal(*text);
        if (!value || *value < MinDpi || *value > MaxDpi) {
            std::fprintf(stderr, "mountrix-cli export-pdf: --dpi takes %d to %d.\n", MinDpi,
                         MaxDpi);
            return ExitUsage;
        }
        dpi = *value;
    }
    // to stays 0 until the album is open; without --pages it then becomes the page count.
    int from = 1, to = 0;
    const auto pages = parsed->Option("pages");
    if (pages && !ParseRange(*pages, from, to)) {
        std::fprintf(stderr, "mountrix-cli export-pdf: --pages takes A-B or N.\n");
        return ExitUsage;
    }
    // "7-3" is refused, with a hint to give 3-7.
    if (pages && to < from) {
        std::fprintf(stderr,
                     "mountrix-cli export-pdf: the range %d-%d is reversed; give the first page "
                     "first (%d-%d).\n",
                     from, to, to, from);
        return ExitUsage;
    }

    CliSession session(*parsed);
    if (!session.Ready() || !session.OpenAlbum(parsed->positional[0])) return ExitFailure;
    if (!pages) to = Album.PageCount;
    // The range can only be checked against the page count once the album is loaded; "0-2" also
    // fails here.
    if (from < 1 || to > Album.PageCount) {
        std::fprintf(stderr, "mountrix-cli export-pdf: the album has %d page(s).\n",
                     Album.PageCount);
        return ExitFailure;
    }
    std::string error;
    if (!ExportPdf(parsed->positional[1], from, to, dpi, error) || !session.Healthy()) {
        // ExportPdf's own error text is shown when it gave one; otherwise a general message is
        // shown.
        std::fprintf(stderr, "mountrix-cli export-pdf: %s\n",
                     error.empty() ? "the album's pages cannot be read." : error.c_str());
        return ExitFailure;
    }
    return ExitOk;
}
