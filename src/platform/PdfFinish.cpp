/*
 * Patches a finished PDF without parsing it as a whole. It finds the MediaBox entries and the
 * catalog by byte search and records each change as a replacement of an old byte range. It then
 * rebuilds the cross-reference tail with offsets shifted by those replacements. Old bytes,
 * replacement texts and the new tail go to a side file that is renamed over the original. The
 * edits must be sorted by position and must lie before the cross-reference table.
 */
#include "platform/PdfFinish.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace platform {

namespace {

// 72 points per inch over 25.4 mm per inch; 210 mm gives about 595.2756 points.
constexpr double PointsPerMM = 72 / 25.4;

// Replaces `length` old bytes at `at` with `text`; a length of 0 is a pure insertion.
struct Edit {
    size_t at = 0;     // where the replaced bytes start in the old file
    size_t length = 0; // how many are replaced
    std::string text;
};

std::string Number(double v) {
    char buffer[32];
    // Fixed format with four decimals, so 841.889763 becomes 841.8898.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 4);
    std::string text(buffer, end.ptr);
    // No trailing zeros: 841.8898 stays, 595.0000 becomes 595.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative value rounds to "-0", which is written as 0.
    return text == "-0" ? "0" : text;
}

// Skips spaces, reads one number and moves `at` past it; on failure `at` is left just after the
// spaces.
std::optional<double> ReadNumber(const std::string& s, size_t& at) {
    while (at < s.size() && s[at] == ' ')
        ++at;
    double v = 0;
    const auto result = std::from_chars(s.data() + at, s.data() + s.size(), v);
    if (result.ec != std::errc()) return std::nullopt;
    at = static_cast<size_t>(result.ptr - s.data());
    return v;
}

// Positions of `key` in the file, read a chunk at a time (a PDF of many
// pages is far larger than anything else the export holds).
std::vector<size_t> Find(std::ifstream& in, const std::string& key) {
    constexpr size_t Chunk = 1 << 20;
    std::vector<size_t> found;
    std::string window;
    size_t windowStart = 0;
    // Clears flags left by earlier reads so that the seek and the reads can work.
    in.clear();
    in.seekg(0);
    std::string chunk(Chunk, '\0');
    // The last, short read fails, but gcount still holds its bytes, so the loop runs once more for
    // them.
    while (in.read(chunk.data(), Chunk) || in.gcount() > 0) {
        window.append(chunk, 0, static_cast<size_t>(in.gcount()));
        // The search restarts one byte after each hit, so overlapping hits are all reported.
        for (size_t at = window.find(key); at != std::string::npos; at = window.find(key, at + 1))
            found.push_back(windowStart + at);
        // Keep what could start a key cut at the chunk's end.
        const size_t keep = std::min(window.size(), key.size() - 1);
        windowStart += window.size() - keep;
        window.erase(0, window.size() - keep);
    }
    in.clear();
    return found;
}

std::string ReadAt(std::ifstream& in, size_t at, size_t length) {
    std::string bytes(length, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    // Near the file's end fewer bytes may arrive, and the string shrinks to what was read.
    bytes.resize(static_cast<size_t>(in.gcount()));
    in.clear();
    return bytes;
}

// The page boxes, top-left corners kept: the writer draws each page from
// the top of its own (whole-point) box down.
bool BoxEdits(std::ifstream& in, const std::vector<PdfPageBox>& pages, std::vector<Edit>& edits) {
    const std::string key = "/MediaBox [";
    const std::vector<size_t> found = Find(in, key);
    // Exactly one MediaBox per page, matched in file order, is required; any other count rejects
    // the file.
    if (found.size() != pages.size()) return false;
    for (size_t page = 0; page < found.size(); ++page) {
        // 160 bytes are taken as room for the key and four numbers; a longer box fails the ']'
        // check below.
        const std::string text = ReadAt(in, found[page], 160);
        size_t p = key.size();
        double box[4];
        for (double& v : box) {
            const auto n = ReadNumber(text, p);
            if (!n) return false;
            v = *n;
        }
        while (p < text.size() && text[p] == ' ')
            ++p;
        if (p == text.size() || text[p] != ']') return false;
        // The left and top edges stay, and the right and bottom edges come from the exact size:
        // box 0 0 595 842 with a 210 x 297 mm page becomes [0 0.1102 595.2756 842].
        const double w = pages[page].WidthMM * PointsPerMM, h = pages[page].HeightMM * PointsPerMM;
        // The replaced length p + 1 covers the key through the closing ']'.
        edits.push_back({found[page], p + 1,
                         key + Number(box[0]) + " " + Number(box[3] - h) + " " +
                             Number(box[0] + w) + " " + Number(box[3]) + "]"});
    }
    return true;
}

bool CatalogEdit(std::ifstream& in, std::vector<Edit>& edits) {
    const std::string key = "/Type /Catalog";
    const std::vector<size_t> found = Find(in, key);
    // A file that already has /ViewerPreferences anywhere is refused, so the catalog never gets
    // the entry twice.
    if (found.empty() || !Find(in, "/ViewerPreferences").empty()) return false;
    // Inserted right after the last catalog's type entry, inside its dictionary.
    edits.push_back(
        {found.back() + key.size(), 0, "\n/ViewerPreferences << /PrintScaling /None >>"});
    return true;
}

// Where a byte of the old file lands in the new one.
size_t Moved(size_t offset, const std::vector<Edit>& edits) {
    // Only edits that end at or before the offset shift it: replacing 30 bytes by 34 ahead of
    // offset 1000 moves it to 1004.
    long long shift = 0;
    for (const Edit& e : edits)
        if (e.at + e.length <= offset)
            shift += static_cast<long long>(e.text.size()) - static_cast<long long>(e.length);
    return static_cast<size_t>(static_cast<long long>(offset) + shift);
}

// The file's end from its cross-reference table on, with the offsets of the
// table's fixed-width entries and the startxref figure moved for the edits.
// Nothing when the table is not where the file says.
std::optional<std::string> MovedTail(std::ifstream& in, size_t fileSize,
                                     const std::vector<Edit>& edits, size_t& oldXref) {
    // startxref is looked for in the last 1024 bytes at most.
    const size_t lastPart = std::min<size_t>(fileSize, 1024);
    const std::string end = ReadAt(in, fileSize - lastPart, lastPart);
    const size_t start = end.rfind("startxref");
    if (start == std::string::npos) return std::nullopt;
    // 9 is the length of "startxref".
    size_t p = start + 9;
    while (p < end.size() && (end[p] == '\r' || end[p] == '\n'))
        ++p;
    oldXref = 0;
    if (std::from_chars(end.data() + p, end.data() + end.size(), oldXref).ec != std::errc() ||
        oldXref >= fileSize)
        return std::nullopt;
    // An edit inside the table would change bytes the tail copies unmoved, so such a file is
    // refused.
    for (const Edit& e : edits)
        if (e.at + e.length > oldXref) return std::nullopt;
    std::string tail = ReadAt(in, oldXref, fileSize - oldXref);
    if (tail.compare(0, 4, "xref") != 0) return std::nullopt;

    size_t q = 4;
    while (q < tail.size() && (tail[q] == '\r' || tail[q] == '\n'))
        ++q;
    // Subsections: "first count" then count entries of 20 bytes.
    while (q < tail.size() && tail.compare(q, 7, "trailer") != 0) {
        size_t first = 0, count = 0;
        auto r = std::from_chars(tail.data() + q, tail.data() + tail.size(), first);
        if (r.ec != std::errc()) return std::nullopt;
        // The + 1 skips the one separator between the first object number and the count.
        q = static_cast<size_t>(r.ptr - tail.data()) + 1;
        r = std::from_chars(tail.data() + q, tail.data() + tail.size(), count);
        if (r.ec != std::errc()) return std::nullopt;
        q = static_cast<size_t>(r.ptr - tail.data());
        while (q < tail.size() && (tail[q] == '\r' || tail[q] == '\n' || tail[q] == ' '))
            ++q;
        for (size_t i = 0; i < count; ++i, q += 20) {
            if (q + 20 > tail.size()) return std::nullopt;
            // Byte 17 is the entry's type; only in-use entries hold a byte offset, and free
            // entries are left as they are.
            if (tail[q + 17] != 'n') continue;
            size_t offset = 0;
            if (std::from_chars(tail.data() + q, tail.data() + q + 10, offset).ec != std::errc())
                return std::nullopt;
            char digits[16];
            // Ten zero-padded digits keep the entry 20 bytes long: 1004 is written as 0000001004.
            std::snprintf(digits, sizeof digits, "%010zu", Moved(offset, edits));
            tail.replace(q, 10, digits);
        }
    }
    const size_t figure = tail.rfind("startxref");
    size_t f = figure + 9;
    while (f < tail.size() && (tail[f] == '\r' || tail[f] == '\n'))
        ++f;
    size_t digitsEnd = f;
    while (digitsEnd < tail.size() && tail[digitsEnd] >= '0' && tail[digitsEnd] <= '9')
        ++digitsEnd;
    // The new figure may have more or fewer digits than the old, which is harmless because nothing
    // after it holds offsets.
    tail.replace(f, digitsEnd - f, std::to_string(Moved(oldXref, edits)));
    return tail;
}

// Copies [from, to) of the input to the output.
bool CopyRange(std::ifstream& in, std::ofstream& out, size_t from, size_t to) {
    constexpr size_t Chunk = 1 << 20;
    std::string buffer(Chunk, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(from));
    while (from < to) {
        const size_t n = std::min(Chunk, to - from);
        // A short read, for a range beyond the file's end, fails the copy.
        if (!in.read(buffer.data(), static_cast<std::streamsize>(n))) return false;
        out.write(buffer.data(), static_cast<std::streamsize>(n));
        from += n;
    }
    return static_cast<bool>(out);
}

} // namespace

bool FinishPdf(const std::string& path, const std::vector<PdfPageBox>& pages, std::string& error) {
    // Opened at the end, so tellg gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    const size_t size = static_cast<size_t>(in.tellg());
    std::vector<Edit> edits;
    if (!BoxEdits(in, pages, edits) || !CatalogEdit(in, edits)) {
        error = path + " is not laid out as expected";
        return false;
    }
    // The copy loop below walks the old file forward from edit to edit, which needs them in
    // position order.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
    size_t xref = 0;
    const std::optional<std::string> tail = MovedTail(in, size, edits, xref);
    if (!tail) {
        error = path + " has no cross-reference table where expected";
        return false;
    }

    // Written beside the original and renamed over it, so a failure part-way leaves the original
    // file in place.
    const std::string temporary = path + ".part";
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        size_t from = 0;
        written = static_cast<bool>(out);
        for (const Edit& e : edits) {
            // After a failure the copies are skipped, but the texts still go to the stream; the
            // file is removed anyway.
            written = written && CopyRange(in, out, from, e.at);
            out << e.text;
            from = e.at + e.length;
        }
        // The old table is not copied: the rebuilt tail takes its place from offset xref on.
        written = written && CopyRange(in, out, from, xref) &&
                  out.write(tail->data(), static_cast<std::streamsize>(tail->size())) &&
                  out.flush();
    }
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path;
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace platform
