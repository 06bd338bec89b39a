#include "platform/FigureFrame.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double Cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// The corners without repeats, the closing point included.
std::vector<Point> DistinctCorners(const std::vector<Point>& corners) {
    std::vector<Point> distinct;
    for (const Point& p : corners)
        if (distinct.empty() || !(distinct.back() == p)) distinct.push_back(p);
    while (distinct.size() > 1 && distinct.front() == distinct.back())
        distinct.pop_back();
    return distinct;
}

// Each edge moved towards the inside by `width`; the corners where the
// moved edges meet. Empty when an edge turned round: the pen covers it all.
QPolygonF MovedIn(const QPolygonF& outer, double width) {
    const qsizetype n = outer.size();
    QPointF centre;
    for (const QPointF& p : outer)
        centre += p / static_cast<double>(n);
    std::vector<QPointF> base(static_cast<size_t>(n)), along(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = outer[i], b = outer[(i + 1) % n];
        const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        QPointF normal(-d.y(), d.x());
        if (QPointF::dotProduct(centre - a, normal) < 0) normal = -normal;
        base[static_cast<size_t>(i)] = a + normal * width;
        along[static_cast<size_t>(i)] = d;
    }
    QPolygonF inner;
    for (qsizetype i = 0; i < n; ++i) {
        const size_t prev = static_cast<size_t>((i + n - 1) % n), cur = static_cast<size_t>(i);
        const double turn = Cross(along[prev], along[cur]);
        if (std::abs(turn) < 1e-12) {
            inner << base[cur];
            continue;
        }
        const double t = Cross(base[cur] - base[prev], along[cur]) / turn;
        inner << base[prev] + along[prev] * t;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF d = inner[(i + 1) % n] - inner[i];
        if (QPointF::dotProduct(d, along[static_cast<size_t>(i)]) <= 0) return {};
    }
    return inner;
}

} // namespace

std::optional<FigureBand> InsideFrameBand(const std::vector<Point>& corners, int width) {
    const std::vector<Point> points = DistinctCorners(corners);
    if (points.size() < 3) return std::nullopt;
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](Point a, Point b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](Point a, Point b) { return a.y < b.y; });
    const int l = minX->x, r = maxX->x, t = minY->y, b = maxY->y;
    if (r == l || b == t) return std::nullopt;
    // Corner pixels to pixel edges: the box of pixel centres from l to r
    // widens to the edges from l to r + 1, a middle pixel's centre stays
    // in the middle.
    const double sx = (r + 1.0 - l) / (r - l), sy = (b + 1.0 - t) / (b - t);
    FigureBand band;
    for (const Point& p : points)
        band.outer << QPointF(l + (p.x - l) * sx, t + (p.y - t) * sy);
    band.inner = MovedIn(band.outer, width);
    return band;
}

} // namespace platform
