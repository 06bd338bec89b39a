#pragma once

#include <string>

// Album pages as a PDF through the print path: every page on a sheet of
// its own exact size (pages of both orientations in one file, in album
// order), drawn at `dpi`, and the file asks viewers to print it unscaled.
// The page that was current is loaded again at the end. False (with the
// reason in `error`) when the file cannot be written.
bool ExportPdf(const std::string& path, int fromPage, int toPage, int dpi, std::string& error);
