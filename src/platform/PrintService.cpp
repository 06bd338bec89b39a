/*
 * Keeps the installed print service in one pointer, replaced by each set call.
 */
#include "platform/PrintService.h"

namespace platform {

namespace {
PrintService* installed = nullptr;
}

void SetPrintService(PrintService* service) {
    installed = service;
}

PrintService* CurrentPrintService() {
    return installed;
}

} // namespace platform
