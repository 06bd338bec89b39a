#include "config/DataFiles.h"

#include "config/BorderStyles.h"
#include "config/CommonSizes.h"
#include "core/UserPort.h"

#include <filesystem>

bool ReadDataFiles(const std::string& workDir, str_ini& settings) {
    const std::filesystem::path dir(workDir);
    // Both files are read even when the first is missing, so that one start
    // reports everything that is wrong.
    const bool borders = ReadBorderStyles((dir / BordersFileName).string(), settings);
    const bool sizes = ReadCommonSizes((dir / SizesFileName).string(), settings);
    if (borders && sizes) return true;
    InfoMessage("The INI file or the sizes file for Mountrix is corrupt.");
    TerminateApplication();
    return false;
}
