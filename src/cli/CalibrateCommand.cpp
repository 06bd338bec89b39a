// mountrix-cli calibrate: a sheet with rulers and a square of known size,
// to measure whether a printer prints pages at their true size.

#include "cli/CliCommand.h"
#include "cli/CliPaper.h"
#include "cli/CliSession.h"
#include "render/CalibrationSheet.h"

#include <cstdio>

int RunCalibrate(const std::vector<std::string>& args) {
    const auto parsed = ParseCliArgs(args, 1, {"paper"});
    if (!parsed) return ExitUsage;
    double w = 210, h = 297;
    if (const auto paper = parsed->Option("paper"); paper && !PaperSize(*paper, w, h)) {
        std::fprintf(stderr, "mountrix-cli calibrate: --paper takes A4, Letter or WxH in mm.\n");
        return ExitUsage;
    }
    std::string error;
    if (!WriteCalibrationSheet(parsed->positional[0], w, h, error)) {
        std::fprintf(stderr, "mountrix-cli calibrate: %s\n", error.c_str());
        return ExitFailure;
    }
    return ExitOk;
}
