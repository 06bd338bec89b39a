// mountrix-cli resave: opens an album and saves it under another name, as
// the program does with Open and Save As.

#include "cli/CliCommand.h"
#include "cli/CliSession.h"
#include "document/AlbumFile.h"

int RunResave(const std::vector<std::string>& args) {
    const auto parsed = ParseCliArgs(args, 2, {"password", "workdir"});
    if (!parsed) return ExitUsage;
    CliSession session(*parsed);
    if (!session.Ready() || !session.OpenAlbum(parsed->positional[0])) return ExitFailure;
    SetAlbumPath(parsed->positional[1]);
    return SaveAlbumFile() && session.Healthy() ? ExitOk : ExitFailure;
}
