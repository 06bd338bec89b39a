/*
 * Expands page tokens: SubstituteTokens copies the text between pairs of tildes and asks
 * TokenValue for each enclosed word, which gives the page number, page count, date or time.
 */
#include "document/PageTokens.h"

#include "core/Rounding.h"
#include "core/Text.h"
#include "document/AlbumState.h"
#include "platform/Clock.h"

namespace {

std::string Cached(std::string& cache, std::string (*now)()) {
    // While printing, every call reads the clock again; on screen the first value stays in the
    // album state.
    if (DeviceRendering) return now();
    if (cache.empty()) cache = now();
    return cache;
}

std::string TokenValue(const std::string& token) {
    const std::string t = LowerAscii(token);
    if (t == "page") return std::to_string(Album.CurrentPage + 1);
    if (t == "pages") return std::to_string(Album.PageCount);
    if (t == "date") return Cached(Album.ScreenDate, platform::ShortDateNow);
    if (t == "time") return Cached(Album.ScreenTime, platform::ShortTimeNow);
    return {};
}

} // namespace

std::string SubstituteTokens(const std::string& text) {
    std::string result;
    size_t pos = 0;
    for (;;) {
        const size_t open = text.find('~', pos);
        if (open == std::string::npos) break;
        result.append(text, pos, open - pos);
        const size_t close = text.find('~', open + 1);
        // The partial result is dropped, so "~page~ ~" comes back whole, with its first token not
        // replaced.
        if (close == std::string::npos || close == open + 1) return text;
        result += TokenValue(text.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
    result.append(text, pos, std::string::npos);
    return result;
}
