#pragma once

#include <string>
#include <vector>

namespace platform {

// A page's exact sheet in mm.
struct PdfPageBox {
    double WidthMM = 0;
    double HeightMM = 0;
};

// Finishes a PDF that the PDF printer wrote: each page's MediaBox becomes
// its exact size (the writer keeps whole points), its top-left corner
// staying where the page was drawn from, and the catalog asks viewers not
// to scale the pages when printing (/PrintScaling /None). The
// cross-reference table is rewritten to match. False, with the reason in
// `error`, when the file cannot be read or written or is not laid out as
// the writer lays it out (one MediaBox per page, in page order).
bool FinishPdf(const std::string& path, const std::vector<PdfPageBox>& pages, std::string& error);

} // namespace platform
