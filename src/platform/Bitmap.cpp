#include "platform/Bitmap.h"

#include "platform/BmpLayout.h"
#include "platform/QtBitmap.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

Bitmap::Bitmap(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;

int Bitmap::Width() const {
    return d->image.width();
}
int Bitmap::Height() const {
    return d->image.height();
}

Bitmap BitmapFromImage(const QImage& image) {
    return Bitmap(
        std::make_unique<Bitmap::Impl>(Bitmap::Impl{image.convertToFormat(QImage::Format_RGB32)}));
}

std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
    const std::optional<BmpLayout> layout = InspectBmp(bytes);
    if (!layout) return std::nullopt;

    // Qt's reader refuses images above its allocation limit; the pixel
    // limit of the header check is the one that counts here.
    static const bool limitRaised = [] {
        QImageReader::setAllocationLimit(static_cast<int>(MaxBitmapPixels * 4 / (1024 * 1024) + 1));
        return true;
    }();
    (void)limitRaised;

    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);

    // Qt decodes run-length pictures into an image of the right size and
    // format when it is handed one, and leaves the pixels that the runs
    // skip untouched: prepared with colour 0 they show that colour, never
    // what the memory held before.
    QImage image;
    if (layout->runLength) {
        image = QImage(layout->width, layout->height, QImage::Format_Indexed8);
        if (image.isNull()) return std::nullopt;
        image.fill(0);
    }
    if (!reader.read(&image) || image.width() != layout->width || image.height() != layout->height)
        return std::nullopt;
    return BitmapFromImage(image);
}

} // namespace platform
