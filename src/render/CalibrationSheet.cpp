/*
 * Draws the calibration sheet straight in device pixels of a 1200 dpi PDF printer. Px turns
 * millimetres into pixels, Across strokes vertical marks and Along horizontal ones. Rulers, Square
 * and Notes place the content after the brush is set to solid black and a 3.5 mm font is chosen.
 * FinishPdf then completes the file with the paper size.
 */
#include "render/CalibrationSheet.h"

#include "core/Rounding.h"
#include "platform/Canvas.h"
#include "platform/PdfFinish.h"
#include "platform/Printer.h"

#include <string>

namespace {

constexpr int Dpi = 1200;
constexpr double Origin = 15; // mm from the sheet's top-left corner to both rulers' zero
constexpr double RulerLength = 150;
constexpr double SquareAt = 70; // mm, top-left corner of the square
constexpr double SquareSide = 50;

int Px(double mm) {
    // Rounds half to even on the exact position: 15 mm gives 15 * 1200 / 25.4 = 708.66, so pixel
    // 709.
    return static_cast<int>(RoundHalfEven(mm * Dpi / 25.4));
}

// Strokes five pixels (0.1 mm) wide centred on their exact positions, so
// every mark's middle is where its millimetres say.
void Across(platform::Canvas& c, double xMM, double y0MM, double y1MM) {
    const int x = Px(xMM);
    c.FillRect({x - 2, Px(y0MM), x + 3, Px(y1MM)});
}
void Along(platform::Canvas& c, double yMM, double x0MM, double x1MM) {
    const int y = Px(yMM);
    c.FillRect({Px(x0MM), y - 2, Px(x1MM), y + 3});
}

// Text on the paper, without a box behind it.
void Label(platform::Canvas& c, int x, int y, const std::string& text) {
    // The brush is cleared only for the text and then set back, because every mark is a filled
    // rectangle that needs the solid brush.
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.TextOut(x, y, text);
    c.SetBrushStyle(platform::BrushStyle::Solid);
}

double TickLength(int mm) {
    // Ticks are 9 mm at the two points to measure, 5 mm at each centimetre (zero included), 3.5 mm
    // at each half centimetre and 2 mm elsewhere: 40 gives 5, 45 gives 3.5 and 47 gives 2.
    if (mm == 100 || mm == 150) return 9;
    return mm % 10 == 0 ? 5 : mm % 5 == 0 ? 3.5 : 2;
}

void Rulers(platform::Canvas& c) {
    Along(c, Origin, Origin, Origin + RulerLength);
    Across(c, Origin, Origin, Origin + RulerLength);
    // Each millimetre puts the same tick on both rulers: down from the horizontal ruler and right
    // from the vertical one.
    for (int mm = 0; mm <= RulerLength; ++mm) {
        const double at = Origin + mm, tick = TickLength(mm);
        Across(c, at, Origin, Origin + tick);
        Along(c, at, Origin, Origin + tick);
        // Labels go only at whole centimetres, and none at zero, where the two rulers meet.
        if (mm % 10 != 0 || mm == 0) continue;
        const std::string label =
            mm == 100 || mm == 150 ? std::to_string(mm) + " mm" : std::to_string(mm);
        const int w = c.TextWidth(label);
        // The first label is centred on the horizontal ruler's tick, 0.8 mm below its end. The
        // second sits 1 mm past the vertical ruler's tick, offset by half its height to centre it
        // on the tick.
        Label(c, Px(at) - w / 2, Px(Origin + tick + 0.8), label);
        Label(c, Px(Origin + tick + 1), Px(at) - c.TextHeight(label) / 2, label);
    }
}

void Square(platform::Canvas& c) {
    const double l = SquareAt, t = SquareAt, r = l + SquareSide, b = t + SquareSide;
    Along(c, t, l, r);
    Along(c, b, l, r);
    Across(c, l, t, b);
    Across(c, r, t, b);
    const std::string label = "50 x 50 mm";
    Label(c, Px(l + SquareSide / 2) - c.TextWidth(label) / 2, Px(t + SquareSide / 2), label);
}

void Notes(platform::Canvas& c) {
    const char* lines[] = {
        "Mountrix calibration sheet",
        "Print this page at actual size (100 %, no fit to page), then measure it:",
        "each ruler's marks at 100 mm and 150 mm, and the square's 50 mm sides.",
        "A ruler that comes out short or long means the printer or its dialog scales pages.",
    };
    // The notes start 15 mm below the rulers' end, 180 mm from the top, and each line falls 1.5
    // text heights below the last.
    int y = Px(RulerLength + Origin + 15);
    for (const char* line : lines) {
        Label(c, Px(Origin), y, line);
        y += c.TextHeight(line) * 3 / 2;
    }
}

} // namespace

bool WriteCalibrationSheet(const std::string& path, double widthMM, double heightMM,
                           std::string& error) {
    // Checked before any file is made, against the same minimums the header publishes.
    if (widthMM < CalibrationMinWidth || heightMM < CalibrationMinHeight) {
        error = "the paper must be at least 180 x 200 mm";
        return false;
    }
    auto printer = platform::CreatePdfPrinter(path, widthMM, heightMM, Dpi);
    // If the document cannot begin, nothing is drawn and the error names the path.
    if (!printer->BeginDoc()) {
        error = "cannot write " + path;
        return false;
    }
    platform::Canvas& c = printer->GetCanvas();
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(clBlack);
    platform::FontSpec font;
    font.Name = "Arial";
    font.Height = Px(3.5);
    c.SetFont(font);
    Rulers(c);
    Square(c);
    Notes(c);
    printer->EndDoc();
    // The call succeeds only as far as FinishPdf does; its result is returned as is.
    return platform::FinishPdf(path, {{widthMM, heightMM}}, error);
}
