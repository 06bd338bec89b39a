/*
 * Keeps three process-wide bitmap caches and the one notice callback. Decoded pictures are keyed
 * by a quick key of their bytes, with a full byte comparison. Stretched copies are keyed by the
 * source bitmap's address and target size. Scaled decodes are keyed by source name and size and
 * kept in recency order. The first two caches empty whole when a pixel or entry bound would be
 * passed; the scaled cache evicts from its tail until the new picture fits.
 */
#include "render/PictureCache.h"

#include "platform/Canvas.h"
#include "platform/QtBitmap.h"
#include "platform/QtCanvas.h"

#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace {

// Enough for every picture of a page several times over; a cache that
// outgrows it starts afresh.
constexpr size_t MaxPixels = 64 * 1024 * 1024;
// An entry can hold zero pixels (a failed decode), so the pixel bound alone would not limit how
// many entries pile up.
constexpr size_t MaxEntries = 512;

size_t PixelsOf(const platform::Bitmap* b) {
    return b ? size_t(b->Width()) * size_t(b->Height()) : 0;
}

struct Decoded {
    std::string bytes; // compared in full, so two pictures never share an entry
    std::shared_ptr<const platform::Bitmap> picture;
};

struct Stretched {
    std::shared_ptr<const platform::Bitmap> source; // keeps the key's address taken
    std::shared_ptr<const platform::Bitmap> picture;
};

std::unordered_multimap<size_t, Decoded> decoded;
size_t decodedPixels = 0;
// The key holds a raw address, so each entry's shared source pointer keeps that bitmap alive and
// its address from going to another bitmap.
std::map<std::tuple<const platform::Bitmap*, int, int>, Stretched> stretched;
size_t stretchedPixels = 0;

// Most recently used first.
using ScaledKey = std::tuple<std::string, int, int>;
struct Scaled {
    ScaledKey key;
    std::shared_ptr<const platform::Bitmap> picture;
};
std::list<Scaled> scaled;
std::map<ScaledKey, std::list<Scaled>::iterator> scaledIndex;
size_t scaledPixels = 0;

std::function<void(const std::string&)> notice;

// Makes room for `size` more pixels; false when they would never fit.
template <typename Cache> bool Room(Cache& cache, size_t& pixels, size_t size) {
    if (size > MaxPixels) return false;
    // Emptying is all at once: at 60M pixels, a 10M picture clears the cache, which then holds
    // only that 10M.
    if (pixels + size > MaxPixels || cache.size() >= MaxEntries) {
        cache.clear();
        pixels = 0;
    }
    pixels += size;
    return true;
}

// A quick key from the length and a few bytes spread over the picture; the
// full comparison of the bytes then decides.
size_t QuickKey(std::string_view bytes) {
    size_t key = bytes.size();
    // At most about 61 evenly spaced samples: 6100 bytes give step 101 and sample indices 0, 101,
    // ..., 6060.
    const size_t step = bytes.size() / 61 + 1;
    for (size_t i = 0; i < bytes.size(); i += step)
        key = key * 131 + static_cast<unsigned char>(bytes[i]);
    return key;
}

} // namespace

std::shared_ptr<const platform::Bitmap> DecodedPicture(std::string_view bytes) {
    const size_t key = QuickKey(bytes);
    const auto [first, last] = decoded.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (it->second.bytes == bytes) return it->second.picture;

    std::shared_ptr<const platform::Bitmap> picture;
    if (auto bitmap = platform::DecodeBitmap(bytes))
        picture = std::make_shared<const platform::Bitmap>(std::move(*bitmap));
    // A failed decode is stored as a null picture of zero pixels, so the same unreadable bytes
    // return nothing without another decode.
    if (Room(decoded, decodedPixels, PixelsOf(picture.get())))
        decoded.emplace(key, Decoded{std::string(bytes), picture});
    return picture;
}

std::shared_ptr<const platform::Bitmap>
StretchedPicture(const std::shared_ptr<const platform::Bitmap>& picture, int width, int height) {
    const auto key = std::make_tuple(picture.get(), width, height);
    if (const auto found = stretched.find(key); found != stretched.end())
        return found->second.picture;

    auto canvas = platform::Canvas::CreateBitmap(width, height);
    canvas->StretchDraw({0, 0, width, height}, *picture);
    auto result = std::make_shared<const platform::Bitmap>(
        platform::BitmapFromImage(platform::CanvasImage(*canvas).copy()));
    if (Room(stretched, stretchedPixels, size_t(width) * size_t(height)))
        stretched.emplace(key, Stretched{picture, result});
    return result;
}

std::shared_ptr<const platform::Bitmap>
ScaledPicture(const std::string& source, int width, int height,
              const std::function<std::optional<platform::Bitmap>()>& decode) {
    const size_t size = size_t(width) * size_t(height);
    if (width < 1 || height < 1 || size > MaxScaledPixels) return nullptr;
    ScaledKey key{source, width, height};
    if (const auto found = scaledIndex.find(key); found != scaledIndex.end()) {
        // Moves the hit to the front; splice keeps the iterator held in scaledIndex valid.
        scaled.splice(scaled.begin(), scaled, found->second);
        return found->second->picture;
    }
    // Room first: the old pictures go before the new one is made.
    while (!scaled.empty() && scaledPixels + size > MaxScaledPixels) {
        // Evicts from the back, the least recently used; a null entry frees no pixels but is
        // removed all the same.
        scaledPixels -= PixelsOf(scaled.back().picture.get());
        scaledIndex.erase(scaled.back().key);
        scaled.pop_back();
    }
    std::shared_ptr<const platform::Bitmap> picture;
    if (auto bitmap = decode())
        picture = std::make_shared<const platform::Bitmap>(std::move(*bitmap));
    // A failed decode is stored as null too, so the next call with this key returns null without
    // calling decode.
    scaled.push_front({key, picture});
    scaledIndex.emplace(std::move(key), scaled.begin());
    scaledPixels += PixelsOf(picture.get());
    return picture;
}

void SetPictureNotice(std::function<void(const std::string&)> told) {
    notice = std::move(told);
}

void PictureNotice(const std::string& text) {
    if (notice) notice(text);
}
