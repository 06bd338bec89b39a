// Pictures read from an image package of arbitrary bytes. The package has
// no index of its own: the places come from the objects, which come from
// page files that may be damaged or belong to another package. A read
// gives either exactly the bytes of the reference, with the head restored,
// or drops the reference; what it gives is then decoded as a bitmap.
//
// Input: one byte with the number of references (taken modulo 5), then
// for each an offset and a length as little-endian 32-bit numbers, then the
// package file.

#include "FuzzWorkspace.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "document/PicturePackage.h"
#include "platform/Bitmap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::int32_t TakeNumber(std::string_view& input) {
    std::uint32_t n = 0;
    for (int i = 0; i < 4 && !input.empty(); ++i) {
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>(input.front())) << (8 * i);
        input.remove_prefix(1);
    }
    std::int32_t value;
    std::memcpy(&value, &n, sizeof value);
    return value;
}

// The picture a reference names, as the package holds it after restoring
// its head; nothing when the reference leaves the file.
std::optional<std::string> Expected(std::string_view package, std::int32_t offset,
                                    std::int32_t length) {
    if (offset < 4 || length <= 0 || static_cast<size_t>(offset) > package.size() ||
        static_cast<size_t>(length) > package.size() - static_cast<size_t>(offset))
        return std::nullopt;
    std::string bytes(package.substr(static_cast<size_t>(offset), static_cast<size_t>(length)));
    ScramblePictureHead(bytes);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzWorkspace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ResetFuzzWorkspace();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const int references = static_cast<unsigned char>(input.front()) % 5;
    input.remove_prefix(1);
    std::int32_t places[4][2] = {};
    for (int i = 0; i < references; ++i) {
        places[i][0] = TakeNumber(input);
        places[i][1] = TakeNumber(input);
    }
    WriteFuzzFile("Untitled.mxi", input);

    for (int i = 0; i < references; ++i) {
        auto obj = TAlbumObject::Create(okRectangle);
        obj->PackageOffset = places[i][0];
        obj->PackageLength = places[i][1];
        obj->LoadImage("picture.bmp");
        const auto expected = Expected(input, places[i][0], places[i][1]);
        // A reference that leaves the file is dropped, nothing of it kept.
        if (!expected) {
            if (obj->PackageOffset != 0 || obj->PackageLength != 0 || !obj->ImageData.empty())
                std::abort();
            continue;
        }
        if (obj->PackageOffset != places[i][0] || obj->ImageData != *expected) std::abort();
        if (const auto bitmap = platform::DecodeBitmap(obj->ImageData))
            if (bitmap->Width() <= 0 || bitmap->Height() <= 0) std::abort();
    }
    return 0;
}
