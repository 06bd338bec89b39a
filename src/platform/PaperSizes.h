#pragma once

#include <string>

namespace platform {

// A paper size as the page setup offers it, in millimetres (hundredths)
// with its short side as the width.
struct PaperSize {
    std::string Name;
    double Width = 0;
    double Height = 0;
};

// A paper as people name it: "A4", "Letter", ... for a standard size
// (within a few points, either side up), else "150 x 200 mm".
std::string PaperName(double widthMM, double heightMM);

} // namespace platform
