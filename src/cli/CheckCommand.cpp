// mountrix-cli check: every picture link of the album whose file is
// missing, as the link dialog's Show Broken lists them.

#include "cli/CliCommand.h"
#include "cli/CliSession.h"
#include "document/ImageLinks.h"

#include <cstdio>

int RunCheck(const std::vector<std::string>& args) {
    const auto parsed = ParseCliArgs(args, 1, {"password", "workdir"});
    if (!parsed) return ExitUsage;
    CliSession session(*parsed);
    if (!session.Ready() || !session.OpenAlbum(parsed->positional[0])) return ExitFailure;
    const std::vector<LinkRow> broken = ListImageLinks(AllPages(), true);
    if (!session.Healthy()) return ExitFailure;
    for (const LinkRow& row : broken)
        std::printf("%d\t%d\t%s\n", row.Page, row.Ref, row.Link.c_str());
    if (broken.empty()) return ExitOk;
    std::fprintf(stderr, "mountrix-cli check: %zu broken picture link(s).\n", broken.size());
    return ExitFailure;
}
