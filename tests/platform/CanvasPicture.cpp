/*
 * Renders a canvas as rows of text, one character per pixel, for comparing with expected pictures.
 */
#include "CanvasPicture.h"

std::string Picture(const platform::Canvas& canvas) {
    std::string text;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const ColorRef c = canvas.Pixel(x, y);
            // Colours must match exactly, so an antialiased edge pixel shows as '?'.
            text += c == clWhite   ? '.'
                    : c == clBlack ? '#'
                    : c == clRed   ? 'r'
                    : c == clBlue  ? 'b'
                                   : '?';
        }
        text += '\n';
    }
    return text;
}
