// The page reader on arbitrary page files: the input up to the first form
// feed is the page descriptor, the rest the object file. Whatever it
// accepts must come back unchanged from the second save on (the first may
// shorten reals to fifteen digits).

#include "FuzzWorkspace.h"
#include "core/TextFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

std::string SavedPage() {
    if (!SavePage()) std::abort();
    return *ReadFileBytes(PageFileName("T0000000", ".PAG")) +
           *ReadFileBytes(PageFileName("T0000000", ".OBJ"));
}

void Reload() {
    if (!LoadPage()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzWorkspace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ResetFuzzWorkspace();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(input.find('\f'), input.size());
    WriteFuzzFile("DATA/T0000000.PAG", input.substr(0, split));
    WriteFuzzFile("DATA/T0000000.OBJ", input.substr(std::min(split + 1, input.size())));
    if (!LoadPage()) return 0;

    SavedPage();
    Reload();
    const std::string second = SavedPage();
    Reload();
    if (SavedPage() != second) std::abort();
    return 0;
}
