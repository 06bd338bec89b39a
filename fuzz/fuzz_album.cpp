// The album reader on arbitrary files. Whatever it accepts must save and
// load again; nothing may crash, hang or write outside the work directory.

#include "FuzzWorkspace.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzWorkspace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ResetFuzzWorkspace();
    const std::string in =
        WriteFuzzFile("in.mxa", std::string_view(reinterpret_cast<const char*>(data), size));
    SetAlbumPath(in);
    if (!LoadAlbumFile() || Album.FatalError) return 0;

    SetAlbumPath(FuzzWorkDir() + "/out.mxa");
    if (!SaveAlbumFile()) std::abort();
    if (!LoadAlbumFile()) std::abort();
    return 0;
}
