/*
 * Computes ruler marks by arithmetic alone: the tick and label spacing come from the on-screen
 * scale, and each tick's position, length and label from its millimetre value.
 */
#include "app/RulerTicks.h"

#include "core/Parsing.h"
#include "core/Rounding.h"

#include <cmath>

double RulerTickStep(double pixelsPerMM) {
    for (double step : {0.1, 0.5, 1.0, 5.0, 10.0, 50.0, 100.0})
        if (step * pixelsPerMM >= 4) return step;
    return 0;
}

double RulerLabelStep(double pixelsPerMM) {
    for (double step : {0.5, 1.0, 5.0, 10.0, 50.0, 100.0})
        if (step * pixelsPerMM >= 40) return step;
    return 100;
}

std::vector<RulerTick> RulerTicks(double pageMM, double startMM, int visiblePixels,
                                  double pixelsPerMM, int offset, double ratio) {
    std::vector<RulerTick> ticks;
    // Steps are chosen in window pixels, so the spacing on screen stays the same at any device
    // ratio.
    const double windowPixelsPerMM = pixelsPerMM / ratio;
    const double step = RulerTickStep(windowPixelsPerMM);
    if (step == 0) return ticks;
    // Counting is done in tenths of a millimetre so that long rulers do not drift.
    const int stepTenths = RoundUp(step * 10);
    const int labelTenths = RoundUp(RulerLabelStep(windowPixelsPerMM) * 10);
    const double endMM = startMM + visiblePixels / pixelsPerMM;
    int e = 0;
    for (long long tenths = 0; tenths / 10.0 <= pageMM; tenths += stepTenths) {
        const double s = tenths / 10.0;
        if (startMM <= s && s < endMM) {
            RulerTick tick;
            tick.Position = RoundUp((s - startMM) * pixelsPerMM) + offset;
            // At 10 mm (e is 100) the length is 2+2+2+2 = 8, from the 1, 5 and 10 mm terms.
            const int length = 2 + (e % 10 == 0 ? 2 : 0) + (e % 50 == 0 ? 2 : 0) +
                               (e % 100 == 0 ? 2 : 0) + (e % 500 == 0 ? 4 : 0) +
                               (e % 1000 == 0 ? 4 : 0);
            tick.Length = static_cast<int>(std::floor(length * ratio + 0.5));
            if (e % labelTenths == 0) {
                tick.Labelled = true;
                tick.Label = FormatReal(s);
            }
            ticks.push_back(tick);
        }
        e += stepTenths;
        // 10000 is a multiple of every modulus tested above, label steps included, so the wrap
        // keeps the pattern intact.
        if (e == 10000) e = 0;
    }
    return ticks;
}
