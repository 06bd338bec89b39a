// mountrix-cli render: one page drawn exactly as the editor's page view
// shows it at a zoom (backdrop, page, border, titles and objects, without
// handles), through the view's own paint.

#include "cli/CliCommand.h"
#include "cli/CliSession.h"
#include "core/Parsing.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "platform/QtCanvas.h"
#include "render/PageView.h"
#include "render/WholePage.h"

#include <QImage>
#include <cmath>
#include <cstdio>

namespace {

// The page is shown with this much backdrop around it, as in the editor.
constexpr int BackdropMargin = 10;
// A page image larger than this (400 MB of pixels) is refused.
constexpr double MaxPixels = 100e6;

std::optional<double> Number(const CliArgs& args, std::string_view name) {
    const std::optional<std::string> text = args.Option(name);
    return text ? ParseReal(*text) : std::nullopt;
}

} // namespace

int RunRender(const std::vector<std::string>& args) {
    const auto parsed =
        ParseCliArgs(args, 1, {"page", "zoom", "dpi", "out", "password", "workdir"});
    if (!parsed) return ExitUsage;
    const std::optional<double> page = Number(*parsed, "page");
    const std::optional<double> zoom = Number(*parsed, "zoom");
    const std::optional<double> dpi =
        parsed->Option("dpi") ? Number(*parsed, "dpi") : std::optional<double>(96);
    const std::optional<std::string> out = parsed->Option("out");
    // Written so that a number that is no number (NaN) fails every test.
    const auto within = [](const std::optional<double>& v, double low, double high) {
        return v && *v >= low && *v <= high;
    };
    if (!within(page, 1, 1e6) || *page != std::floor(*page) || !within(zoom, 0.05, 8) ||
        !within(dpi, 10, 1200) || !out) {
        std::fprintf(stderr, "mountrix-cli render: needs --page N, --zoom Z (0.05 to 8), "
                             "--dpi D (10 to 1200) and --out FILE.png\n");
        return ExitUsage;
    }

    CliSession session(*parsed);
    if (!session.Ready() || !session.OpenAlbum(parsed->positional[0])) return ExitFailure;
    const int index = static_cast<int>(*page) - 1;
    if (index < 0 || index >= Album.PageCount) {
        std::fprintf(stderr, "mountrix-cli render: the album has %d page(s).\n", Album.PageCount);
        return ExitFailure;
    }
    if (index != Album.CurrentPage) {
        Album.CurrentPage = index;
        if (!LoadPage()) return ExitFailure;
    }

    const double scale = *dpi * *zoom / 25.4;
    if (Album.PageWidthMM * scale * Album.PageHeightMM * scale > MaxPixels) {
        std::fprintf(stderr, "mountrix-cli render: the page would be too large at this zoom.\n");
        return ExitFailure;
    }
    TPageView view;
    ViewWholePage(view, *zoom, *dpi, BackdropMargin);
    const auto image = PaintPageArea(view);
    if (!session.Healthy()) return ExitFailure;
    if (!platform::CanvasImage(*image).save(QString::fromStdString(*out), "PNG")) {
        std::fprintf(stderr, "mountrix-cli render: cannot write %s\n", out->c_str());
        return ExitFailure;
    }
    return ExitOk;
}
