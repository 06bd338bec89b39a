#include "platform/LineRaster.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using platform::ForEachLineRun;
using platform::PixelRun;
using platform::Point;
using Pixels = std::set<std::pair<int, int>>;

Pixels LinePixels(Point a, Point b) {
    Pixels pixels;
    ForEachLineRun(a, b, [&](const PixelRun& run) {
        for (int k = 0; k < run.length; ++k)
            EXPECT_TRUE(pixels
                            .insert(run.vertical ? std::pair{run.x, run.y + k}
                                                 : std::pair{run.x + k, run.y})
                            .second);
    });
    return pixels;
}

// The diamond rule, checked from its definition for every line between
// points of a small grid: one pixel per step of the longer axis, nearest
// to the ideal line, ties to the upper or left pixel, the start drawn and
// the end not, the same pixels whichever way the line is drawn.
TEST(LineRaster, FollowsTheDiamondRuleInEveryDirection) {
    for (int x0 = 0; x0 < 7; ++x0)
        for (int y0 = 0; y0 < 7; ++y0)
            for (int x1 = 0; x1 < 7; ++x1)
                for (int y1 = 0; y1 < 7; ++y1) {
                    const Point a{x0, y0}, b{x1, y1};
                    const Pixels pixels = LinePixels(a, b);
                    const int dx = x1 - x0, dy = y1 - y0;
                    const bool flat = std::abs(dx) >= std::abs(dy);
                    const int steps = std::max(std::abs(dx), std::abs(dy));
                    ASSERT_EQ(pixels.size(), static_cast<size_t>(steps));
                    if (steps == 0) continue;
                    EXPECT_TRUE(pixels.count({x0, y0}));
                    EXPECT_FALSE(pixels.count({x1, y1}));
                    for (auto [x, y] : pixels) {
                        // Offset from the ideal line along the shorter axis:
                        // -0.5 is a tie that went up (or left), +0.5 one that did not.
                        const double along = flat ? x - x0 : y - y0;
                        const double ideal = flat ? y0 + along * dy / dx : x0 + along * dx / dy;
                        const double off = (flat ? y : x) - ideal;
                        EXPECT_TRUE(off >= -0.5 - 1e-9 && off < 0.5 - 1e-9)
                            << x0 << ',' << y0 << " -> " << x1 << ',' << y1 << " at " << x << ','
                            << y;
                    }
                    Pixels back = LinePixels(b, a);
                    back.erase({x0, y0});
                    back.insert({x1, y1});
                    Pixels forth = pixels;
                    forth.erase({x0, y0});
                    forth.insert({x1, y1});
                    EXPECT_EQ(back, forth);
                }
}

TEST(LineRaster, GivesMaximalRuns) {
    std::vector<PixelRun> runs;
    ForEachLineRun(Point{0, 0}, Point{8, 2}, [&](const PixelRun& r) { runs.push_back(r); });
    // y = x / 4: ties at x = 2 and x = 6 go up.
    EXPECT_EQ(runs, (std::vector<PixelRun>{{0, 0, 3, false}, {3, 1, 4, false}, {7, 2, 1, false}}));
    runs.clear();
    ForEachLineRun(Point{2, 9}, Point{2, 3}, [&](const PixelRun& r) { runs.push_back(r); });
    EXPECT_EQ(runs, (std::vector<PixelRun>{{2, 4, 6, true}}));
}

} // namespace
