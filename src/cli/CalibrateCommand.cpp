// mountrix-cli calibrate: a sheet with rulers and a square of known size,
// to measure whether a printer prints pages at their true size.

#include "cli/CliCommand.h"
#include "cli/CliSession.h"
#include "core/Parsing.h"
#include "render/CalibrationSheet.h"

#include <cstdio>

namespace {

// "A4", "Letter" or "WxH" in mm.
bool PaperSize(const std::string& name, double& w, double& h) {
    if (name == "A4") {
        w = 210, h = 297;
        return true;
    }
    if (name == "Letter") {
        w = 215.9, h = 279.4;
        return true;
    }
    const size_t x = name.find_first_of("xX");
    if (x == std::string::npos) return false;
    const auto width = ParseReal(name.substr(0, x)), height = ParseReal(name.substr(x + 1));
    // Written so that a number that is no number (NaN) fails.
    if (!width || !height || !(*width <= 2000) || !(*height <= 2000)) return false;
    w = *width, h = *height;
    return true;
}

} // namespace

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
