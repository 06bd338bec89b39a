#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

// A decoded picture.
class Bitmap {
public:
    ~Bitmap();
    Bitmap(Bitmap&&) noexcept;
    Bitmap& operator=(Bitmap&&) noexcept;
    int Width() const;
    int Height() const;

    struct Impl;
    const Impl& impl() const { return *d; }
    explicit Bitmap(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> d;
};

// Decodes Windows BMP bytes. Anything that is not a complete, readable
// bitmap (a file cut short inside its pixel data included) gives nothing,
// so the caller shows its placeholder instead of garbage.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);

} // namespace platform
