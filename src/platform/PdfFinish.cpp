#include "platform/PdfFinish.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace platform {

namespace {

constexpr double PointsPerMM = 72 / 25.4;

struct Edit {
    size_t at = 0;     // where the replaced bytes start in the old file
    size_t length = 0; // how many are replaced
    std::string text;
};

std::string Number(double v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 4);
    std::string text(buffer, end.ptr);
    // No trailing zeros: 841.8898 stays, 595.0000 becomes 595.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::optional<double> ReadNumber(const std::string& s, size_t& at) {
    while (at < s.size() && s[at] == ' ')
        ++at;
    double v = 0;
    const auto result = std::from_chars(s.data() + at, s.data() + s.size(), v);
    if (result.ec != std::errc()) return std::nullopt;
    at = static_cast<size_t>(result.ptr - s.data());
    return v;
}

// The page boxes, top-left corners kept: the writer draws each page from
// the top of its own (whole-point) box down.
bool BoxEdits(const std::string& pdf, const std::vector<PdfPageBox>& pages,
              std::vector<Edit>& edits) {
    const std::string key = "/MediaBox [";
    size_t page = 0;
    for (size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1), ++page) {
        if (page == pages.size()) return false;
        size_t p = at + key.size();
        double box[4];
        for (double& v : box) {
            const auto n = ReadNumber(pdf, p);
            if (!n) return false;
            v = *n;
        }
        while (p < pdf.size() && pdf[p] == ' ')
            ++p;
        if (p == pdf.size() || pdf[p] != ']') return false;
        const double w = pages[page].WidthMM * PointsPerMM, h = pages[page].HeightMM * PointsPerMM;
        edits.push_back({at, p + 1 - at,
                         key + Number(box[0]) + " " + Number(box[3] - h) + " " +
                             Number(box[0] + w) + " " + Number(box[3]) + "]"});
    }
    return page == pages.size();
}

bool CatalogEdit(const std::string& pdf, std::vector<Edit>& edits) {
    const std::string key = "/Type /Catalog";
    const size_t at = pdf.rfind(key);
    if (at == std::string::npos || pdf.find("/ViewerPreferences") != std::string::npos)
        return false;
    edits.push_back({at + key.size(), 0, "\n/ViewerPreferences << /PrintScaling /None >>"});
    return true;
}

// Where a byte of the old file lands in the new one.
size_t Moved(size_t offset, const std::vector<Edit>& edits) {
    long long shift = 0;
    for (const Edit& e : edits)
        if (e.at + e.length <= offset)
            shift += static_cast<long long>(e.text.size()) - static_cast<long long>(e.length);
    return static_cast<size_t>(static_cast<long long>(offset) + shift);
}

// Rewrites the offsets of the cross-reference table (fixed-width entries)
// and the startxref figure of `out` for the edits.
bool MoveReferences(std::string& out, const std::vector<Edit>& edits) {
    const size_t start = out.rfind("startxref");
    if (start == std::string::npos) return false;
    size_t p = start + 9;
    while (p < out.size() && (out[p] == '\r' || out[p] == '\n'))
        ++p;
    size_t oldXref = 0;
    const auto parsed = std::from_chars(out.data() + p, out.data() + out.size(), oldXref);
    if (parsed.ec != std::errc()) return false;
    const size_t numberEnd = static_cast<size_t>(parsed.ptr - out.data());
    const size_t xref = Moved(oldXref, edits);
    if (out.compare(xref, 4, "xref") != 0) return false;

    size_t q = xref + 4;
    while (q < out.size() && (out[q] == '\r' || out[q] == '\n'))
        ++q;
    // Subsections: "first count" then count entries of 20 bytes.
    while (q < out.size() && out.compare(q, 7, "trailer") != 0) {
        size_t first = 0, count = 0;
        auto r = std::from_chars(out.data() + q, out.data() + out.size(), first);
        if (r.ec != std::errc()) return false;
        q = static_cast<size_t>(r.ptr - out.data()) + 1;
        r = std::from_chars(out.data() + q, out.data() + out.size(), count);
        if (r.ec != std::errc()) return false;
        q = static_cast<size_t>(r.ptr - out.data());
        while (q < out.size() && (out[q] == '\r' || out[q] == '\n' || out[q] == ' '))
            ++q;
        for (size_t i = 0; i < count; ++i, q += 20) {
            if (q + 20 > out.size()) return false;
            if (out[q + 17] != 'n') continue;
            size_t offset = 0;
            if (std::from_chars(out.data() + q, out.data() + q + 10, offset).ec != std::errc())
                return false;
            char digits[16];
            std::snprintf(digits, sizeof digits, "%010zu", Moved(offset, edits));
            out.replace(q, 10, digits);
        }
    }
    out.replace(p, numberEnd - p, std::to_string(xref));
    return true;
}

} // namespace

bool FinishPdf(const std::string& path, const std::vector<PdfPageBox>& pages, std::string& error) {
    std::string pdf;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read " + path;
            return false;
        }
        pdf.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<Edit> edits;
    if (!BoxEdits(pdf, pages, edits) || !CatalogEdit(pdf, edits)) {
        error = path + " is not laid out as expected";
        return false;
    }
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });

    std::string out;
    out.reserve(pdf.size() + 64 * edits.size());
    size_t from = 0;
    for (const Edit& e : edits) {
        out.append(pdf, from, e.at - from);
        out += e.text;
        from = e.at + e.length;
    }
    out.append(pdf, from, std::string::npos);
    if (!MoveReferences(out, edits)) {
        error = path + " has no cross-reference table where expected";
        return false;
    }

    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file.flush()) {
            error = "cannot write " + path;
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path;
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace platform
