/*
 * Counts a text block's lines and finds the widest one's pixel width, splitting the stored text
 * with TakeTextLine.
 */
#include "document/BlockLines.h"

#include "core/LineList.h"
#include "document/PageTokens.h"
#include "platform/Canvas.h"
#include "platform/TextPrimitives.h"

#include <algorithm>

BlockLines MeasureBlockLines(platform::Canvas& canvas, const std::string& text) {
    BlockLines block;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::string_view line = TakeTextLine(rest);
        ++block.lines;
        // An empty line still counts but adds no width.
        if (line.empty()) continue;
        // Only a line holding '~' is copied so that its tokens can be replaced.
        const int width = line.find('~') == std::string_view::npos
                              ? MeasureTextWidth(canvas, line)
                              : MeasureTextWidth(canvas, SubstituteTokens(std::string(line)));
        block.widest = std::max(block.widest, width);
    }
    return block;
}
