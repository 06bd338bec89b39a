#pragma once

#include <string>
#include <vector>

namespace platform {

// A paper size as the page setup offers it, in millimetres (hundredths)
// with its short side as the width.
struct PaperSize {
    std::string Name;
    double Width = 0;
    double Height = 0;
};

// The sizes the default printer takes; without an installed printer the
// standard ISO and North-American sizes.
std::vector<PaperSize> AvailablePaperSizes();

// A paper as people name it: "A4", "Letter", ... for a standard size
// (within a few points, either side up), else "150 x 200 mm".
std::string PaperName(double widthMM, double heightMM);

} // namespace platform
