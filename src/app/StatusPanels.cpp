#include "app/StatusPanels.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int PanelCount = TStatusPanels::PanelCount;
// The widths of the pointer panel and the four box panels; the help line
// takes the rest.
constexpr int FixedWidths[PanelCount - 1] = {80, 50, 50, 50, 50};
constexpr int Margin = 2, Gap = 3, TextInset = 4;

} // namespace

TStatusPanels::TStatusPanels(QWidget* parent) : QWidget(parent) {
    QFont small = font();
    small.setPointSize(8);
    small.setBold(false);
    small.setItalic(false);
    setFont(small);
    setAttribute(Qt::WA_OpaquePaintEvent);
    raw = QRawFont::fromFont(small);
    // The pointer panel stays empty until the pointer is over the page: a
    // sample text would read as a position. The box panels are cleared at
    // start-up.
    const char* const initial[PanelCount] = {"", "X: 9999", "Y: 9999", "W: 9999", "H: 9999", ""};
    for (int i = 0; i < PanelCount; ++i) {
        laidOut[i].shaped.setTextFormat(Qt::PlainText);
        LayOut(i, initial[i]);
    }
}

QSize TStatusPanels::sizeHint() const {
    int width = 2 * Margin + 200;
    for (int w : FixedWidths)
        width += w + Gap;
    return {width, fontMetrics().height() + 2 * Margin + 4};
}

QRect TStatusPanels::PanelRect(int index) const {
    int left = Margin;
    for (int i = 0; i < index; ++i)
        left += FixedWidths[i] + Gap;
    const int right = index < PanelCount - 1 ? left + FixedWidths[index] : width() - Margin;
    return {left, Margin, std::max(0, right - left), height() - 2 * Margin};
}

void TStatusPanels::SetPanel(int index, const QString& text) {
    if (texts[index] == text) return;
    LayOut(index, text);
    update(PanelRect(index));
}

void TStatusPanels::LayOut(int index, const QString& text) {
    texts[index] = text;
    LaidOutText& out = laidOut[index];
    // Letters that join or reorder, combining marks and characters of other
    // fonts need the text engine; Latin letters, digits and signs do not.
    const bool simple =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; });
    const QList<quint32> indexes = simple ? raw.glyphIndexesForString(text) : QList<quint32>();
    out.isShaped = !simple || !raw.isValid() || indexes.contains(0u);
    if (out.isShaped) {
        out.shaped.setText(text);
        out.width = out.shaped.size().width();
        return;
    }
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    QPointF pen;
    for (const QPointF& advance : advances) {
        positions.append(pen);
        pen += advance;
    }
    out.glyphs.setRawFont(raw);
    out.glyphs.setGlyphIndexes(indexes);
    out.glyphs.setPositions(positions);
    out.width = pen.x();
}

QString TStatusPanels::Panel(int index) const {
    return texts[index];
}

void TStatusPanels::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QPalette& colours = palette();
    // Only the panels asked for: a new text in one leaves the others be.
    for (const QRect& r : event->region())
        p.fillRect(r, colours.window());
    p.setPen(colours.color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    const double lineHeight = metrics.height(), ascent = metrics.ascent();
    for (int i = 0; i < PanelCount; ++i) {
        const QRect r = PanelRect(i);
        if (!event->region().intersects(r) || r.width() < 2) continue;
        // Sunken: shadow along the top and left, light along the bottom and right.
        p.fillRect(r.left(), r.top(), r.width(), 1, colours.dark());
        p.fillRect(r.left(), r.top(), 1, r.height(), colours.dark());
        p.fillRect(r.left(), r.bottom(), r.width(), 1, colours.light());
        p.fillRect(r.right(), r.top(), 1, r.height(), colours.light());
        const LaidOutText& text = laidOut[i];
        const double x =
            i < PanelCount - 1 ? r.left() + (r.width() - text.width) / 2 : r.left() + TextInset;
        const double top = r.top() + (r.height() - lineHeight) / 2;
        p.setClipRect(r.adjusted(1, 1, -1, -1));
        if (text.isShaped)
            p.drawStaticText(QPointF(x, top), text.shaped);
        else
            p.drawGlyphRun(QPointF(x, top + ascent), text.glyphs);
        p.setClipping(false);
    }
}
