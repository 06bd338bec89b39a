/*
 * Draws a small stamp picture with QPainter and returns it as the bytes of a Windows bitmap file.
 * StampBitmap calls Draw, which paints perforated paper, a framed coloured ground and the country
 * and value text bands. Draw then passes the art rectangle left between the bands to one of six
 * motif painters, chosen by the design's motif. The finished image is either reduced to an 8-bit
 * palette and run-length encoded here, with little-endian headers built by Put16 and Put32, or
 * converted to 24 bits and saved by Qt's own BMP writer into memory.
 */
#include "StampPicture.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <cmath>

namespace {

// Every coordinate is a fraction of r, so the motif scales with the art area, while pen widths
// stay fixed in pixels. The hull and mast are solid ink, and the two sails are white with an ink
// outline.
void Ship(QPainter& p, const QRectF& r, const QColor& ink) {
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPolygonF hull;
    hull << QPointF(x + 0.1 * w, y + 0.62 * h) << QPointF(x + 0.9 * w, y + 0.62 * h)
         << QPointF(x + 0.78 * w, y + 0.76 * h) << QPointF(x + 0.2 * w, y + 0.76 * h);
    p.drawPolygon(hull);
    p.drawRect(QRectF(x + 0.48 * w, y + 0.12 * h, 0.03 * w, 0.5 * h));
    p.setBrush(Qt::white);
    p.setPen(QPen(ink, 1));
    p.drawPolygon(QPolygonF() << QPointF(x + 0.46 * w, y + 0.15 * h)
                              << QPointF(x + 0.46 * w, y + 0.58 * h)
                              << QPointF(x + 0.16 * w, y + 0.58 * h));
    p.drawPolygon(QPolygonF() << QPointF(x + 0.53 * w, y + 0.2 * h)
                              << QPointF(x + 0.53 * w, y + 0.58 * h)
                              << QPointF(x + 0.82 * w, y + 0.58 * h));
    p.setPen(QPen(ink, 2));
    // Waves sit at 0.82, 0.88 and 0.94 of the height, all below the hull's base at 0.76.
    for (int i = 0; i < 3; ++i) {
        const double wy = y + (0.82 + 0.06 * i) * h;
        p.drawLine(QPointF(x + 0.05 * w, wy), QPointF(x + 0.95 * w, wy));
    }
}

void Mountain(QPainter& p, const QRectF& r, const QColor& ink) {
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 80));
    // Both radii use 0.1 * w, so the sun stays round even when r is not square.
    p.drawEllipse(QPointF(x + 0.75 * w, y + 0.22 * h), 0.1 * w, 0.1 * w);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF() << QPointF(x, y + h) << QPointF(x + 0.38 * w, y + 0.3 * h)
                              << QPointF(x + 0.7 * w, y + h));
    p.drawPolygon(QPolygonF() << QPointF(x + 0.4 * w, y + h) << QPointF(x + 0.72 * w, y + 0.45 * h)
                              << QPointF(x + w, y + h));
    p.setBrush(Qt::white);
    // The snow cap's apex is the first peak's point (0.38w, 0.3h), so the two must move together.
    p.drawPolygon(QPolygonF() << QPointF(x + 0.3 * w, y + 0.44 * h)
                              << QPointF(x + 0.38 * w, y + 0.3 * h)
                              << QPointF(x + 0.46 * w, y + 0.44 * h));
}

void Portrait(QPainter& p, const QRectF& r, const QColor& ink) {
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::white);
    // The white oval is painted first, and the head and shoulders are filled over it.
    p.drawEllipse(QRectF(x + 0.1 * w, y + 0.05 * h, 0.8 * w, 0.9 * h));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(x + 0.36 * w, y + 0.2 * h, 0.3 * w, 0.34 * h)); // head
    QPainterPath shoulders;
    shoulders.moveTo(x + 0.2 * w, y + 0.86 * h);
    shoulders.cubicTo(x + 0.22 * w, y + 0.55 * h, x + 0.78 * w, y + 0.55 * h, x + 0.8 * w,
                      y + 0.86 * h);
    // Closing the path joins (0.8w, 0.86h) back to the start, giving the shoulders a flat base.
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

void Bird(QPainter& p, const QRectF& r, const QColor& ink) {
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    p.setPen(QPen(ink, 3));
    p.setBrush(Qt::NoBrush);
    // The birds get smaller from left to right, and the odd one drops lower. For i = 0 the centre
    // is (0.3w, 0.35h) with half-span 0.16w, for i = 1 it is (0.52w, 0.5h) with 0.13w, and for i =
    // 2 it is (0.74w, 0.35h) with 0.10w.
    for (int i = 0; i < 3; ++i) {
        const double cx = x + (0.3 + 0.22 * i) * w, cy = y + (0.35 + 0.15 * (i % 2)) * h,
                     s = (0.16 - 0.03 * i) * w;
        QPainterPath wing;
        wing.moveTo(cx - s, cy);
        wing.quadTo(cx - s / 2, cy - s / 1.5, cx, cy);
        wing.quadTo(cx + s / 2, cy - s / 1.5, cx + s, cy);
        p.drawPath(wing);
    }
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(x, y + 0.85 * h), QPointF(x + w, y + 0.85 * h));
}

void Flower(QPainter& p, const QRectF& r, const QColor& ink) {
    const QPointF c = r.center();
    // The shorter side sets the size, so the petals fit both ways.
    const double s = std::min(r.width(), r.height());
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(240, 120, 150));
    for (int i = 0; i < 6; ++i) {
        // Each petal is drawn in a system moved to the centre and turned 60 * i degrees, and
        // restore undoes this before the next petal. The petals run from 0.42s to 0.1s from the
        // centre, so the 0.1s centre disc covers their inner ends.
        p.save();
        p.translate(c);
        p.rotate(60.0 * i);
        p.drawEllipse(QRectF(-0.08 * s, -0.42 * s, 0.16 * s, 0.32 * s));
        p.restore();
    }
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(c, 0.1 * s, 0.1 * s);
}

// Draws the value large in the art area; Draw leaves the bottom band empty for this motif.
void Numeral(QPainter& p, const QRectF& r, const QColor& ink, const std::string& value) {
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(
        r.adjusted(r.width() * 0.08, r.height() * 0.1, -r.width() * 0.08, -r.height() * 0.1));
    QFont font("Liberation Serif");
    font.setBold(true);
    // Pixel size is 42% of the art height, so a 60 px area gives 25 px digits.
    font.setPixelSize(static_cast<int>(r.height() * 0.42));
    p.setFont(font);
    p.drawText(r, Qt::AlignCenter, QString::fromStdString(value));
}

QImage Draw(const StampDesign& d) {
    QImage image(d.width, d.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Flat colours only, so the picture keeps an exact palette of a few entries.
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // Perforations: the paper stops short of the edge, with white teeth
    // bitten into it every few pixels.
    const QRectF paper(3, 3, d.width - 6, d.height - 6);
    // With the default 120x150 design, the paper is 114x144 at (3,3).
    p.fillRect(paper, QColor(252, 250, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double step = 8;
    // Teeth start 4 px in and repeat every 8 px, centred on the paper edge so each disc half bites
    // into the paper. For a width of 114 this gives x = 7, 15, ... 111, which is 14 teeth per row.
    for (double x = paper.left() + step / 2; x < paper.right(); x += step) {
        p.drawEllipse(QPointF(x, paper.top()), 2.5, 2.5);
        p.drawEllipse(QPointF(x, paper.bottom()), 2.5, 2.5);
    }
    for (double y = paper.top() + step / 2; y < paper.bottom(); y += step) {
        p.drawEllipse(QPointF(paper.left(), y), 2.5, 2.5);
        p.drawEllipse(QPointF(paper.right(), y), 2.5, 2.5);
    }

    // Inset by 7 more pixels, the default frame is 100x130 at (10,10).
    const QRectF frame = paper.adjusted(7, 7, -7, -7);
    p.fillRect(frame, d.ground);
    p.setPen(QPen(d.ink, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);

    QFont label("Liberation Sans");
    label.setBold(true);
    // The label font is 10% of the frame height but never below 8 px. A 130 px frame gives 13 px,
    // a band of 18.2, and an art area of 88x85.6 at (16, 32.2).
    label.setPixelSize(std::max(8, static_cast<int>(frame.height() * 0.1)));
    p.setFont(label);
    const double band = label.pixelSize() * 1.4;
    const QRectF top(frame.left(), frame.top() + 2, frame.width(), band);
    // The band is 4 px narrower, so the right-aligned value stays clear of the frame's right side.
    const QRectF bottom(frame.left(), frame.bottom() - band - 2, frame.width() - 4, band);
    p.setPen(d.ink);
    p.drawText(top, Qt::AlignCenter, QString::fromStdString(d.country));
    if (d.motif != Motif::Numeral)
        p.drawText(bottom, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(d.value));

    const QRectF art(frame.left() + 6, top.bottom() + 2, frame.width() - 12,
                     bottom.top() - top.bottom() - 4);
    switch (d.motif) {
    case Motif::Portrait:
        Portrait(p, art, d.ink);
        break;
    case Motif::Ship:
        Ship(p, art, d.ink);
        break;
    case Motif::Mountain:
        Mountain(p, art, d.ink);
        break;
    case Motif::Bird:
        Bird(p, art, d.ink);
        break;
    case Motif::Flower:
        Flower(p, art, d.ink);
        break;
    case Motif::Numeral:
        Numeral(p, art, d.ink, d.value);
        break;
    }
    return image;
}

// BMP stores its integers little-endian whatever the host's byte order.
void Put16(std::string& out, quint16 v) {
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), 2);
}
void Put32(std::string& out, quint32 v) {
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), 4);
}

// BI_RLE8: each row bottom-up as (count, index) runs, then end of line;
// end of bitmap after the last row.
std::string Rle8Bitmap(const QImage& picture) {
    // Threshold dithering keeps each flat area on a single index. Rows are emitted bottom-up to
    // match the positive height written below.
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QList<QRgb> palette = indexed.colorTable();
    std::string pixels;
    for (int y = indexed.height() - 1; y >= 0; --y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width();) {
            int n = 1;
            // A run is capped at 255 because its count is one byte, so 300 equal pixels become
            // (255, i)(45, i). A run never crosses a row, and its count is never zero, so it
            // cannot be read as an escape.
            while (x + n < indexed.width() && n < 255 && row[x + n] == row[x])
                ++n;
            pixels += static_cast<char>(n);
            pixels += static_cast<char>(row[x]);
            x += n;
        }
        pixels.append("\0\0", 2);
    }
    pixels.append("\0\1", 2);

    // The sum is the 14-byte file header, the 40-byte info header and 4 bytes per palette entry;
    // 16 colours give 118. That total is also the pixel offset written next.
    const quint32 headers = 14 + 40 + 4 * static_cast<quint32>(palette.size());
    std::string out = "BM";
    Put32(out, headers + static_cast<quint32>(pixels.size()));
    Put32(out, 0);
    Put32(out, headers);
    Put32(out, 40);
    Put32(out, static_cast<quint32>(indexed.width()));
    // A positive height marks the rows as stored bottom-up.
    Put32(out, static_cast<quint32>(indexed.height()));
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 1); // BI_RLE8
    Put32(out, static_cast<quint32>(pixels.size()));
    // 11811 pixels per metre on each axis.
    Put32(out, 11811); // 300 dpi
    Put32(out, 11811);
    // The number of colours used is the palette size, and 0 important colours means all of them.
    Put32(out, static_cast<quint32>(palette.size()));
    Put32(out, 0);
    // Each palette entry is blue, green, red and a zero reserved byte.
    for (QRgb c : palette) {
        out += static_cast<char>(qBlue(c));
        out += static_cast<char>(qGreen(c));
        out += static_cast<char>(qRed(c));
        out += '\0';
    }
    return out + pixels;
}

std::string PlainBitmap(const QImage& picture) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    // Converting to RGB888 first makes Qt write a 24-bit file, which goes into the byte array
    // instead of to disk.
    picture.convertToFormat(QImage::Format_RGB888).save(&out, "BMP");
    return bytes.toStdString();
}

} // namespace

std::string StampBitmap(const StampDesign& design, bool runLength) {
    const QImage picture = Draw(design);
    return runLength ? Rle8Bitmap(picture) : PlainBitmap(picture);
}
