/*
 * Turns a paper name into its width and height in mm: A4, Letter, or two numbers split at the
 * first x or X, each at most 2000; on false, w and h are left as they were.
 */
#include "cli/CliPaper.h"

#include "core/Parsing.h"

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
