#pragma once

#include <QColor>
#include <string>

// Small stamp-like pictures for the sample album, drawn here so the album
// carries no borrowed artwork: a perforated paper edge, a coloured frame,
// a motif, the country and the value.

enum class Motif { Portrait, Ship, Mountain, Bird, Flower, Numeral };

struct StampDesign {
    int width = 120; // pixels
    int height = 150;
    Motif motif = Motif::Portrait;
    QColor ink;    // frame and motif
    QColor ground; // inside the frame
    std::string country;
    std::string value;
};

// The picture as a Windows bitmap: 8 bits per pixel, run-length encoded
// (flat engraved colours pack well), or 24 bits uncompressed.
std::string StampBitmap(const StampDesign& design, bool runLength = true);
