#pragma once

#include "core/DeviceMapping.h"
#include "platform/PdfFinish.h"

#include <string>

namespace platform {
class Printer;
}

// The sheets of a printed document: every page on its own paper, turned
// as the page is, whatever printed before it.

// The title of a document printed from the album: the album's name.
std::string AlbumDocumentTitle();

// Puts the loaded page's paper and orientation on the printer, reads the
// mapping for them into `mapping` and begins the document (`first`) or a
// new sheet. False when the printer fails.
bool StartSheet(platform::Printer& printer, bool first, PrinterMapping& mapping);

// The loaded page's sheet as it lies, for finishing a PDF.
platform::PdfPageBox LoadedPageSheet();
