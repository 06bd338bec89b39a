#include "platform_ui/QtPrintService.h"

#include "platform/Printer.h"
#include "platform_ui/QtPrinter.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace platform {

QtPrintService::QtPrintService(QWidget* w)
    : owner(w), qprinter(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      printer(CreateQtPrinter(*qprinter)) {}

QtPrintService::~QtPrintService() {
    printer.reset(); // before the QPrinter it drives
}

Printer& QtPrintService::SystemPrinter() {
    return *printer;
}

std::optional<PrintDialogChoice> QtPrintService::ShowPrintDialog(const PrintDialogSetup& setup) {
    QPrintDialog dialog(qprinter.get(), owner);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(setup.MinPage, setup.MaxPage);
    dialog.setFromTo(setup.FromPage, setup.ToPage);
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    qprinter->setCopyCount(setup.Copies);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Another printer may have been chosen: pages still go on whole sheets.
    qprinter->setFullPage(true);
    PrintDialogChoice choice;
    choice.PageRange = dialog.printRange() == QAbstractPrintDialog::PageRange;
    choice.FromPage = dialog.fromPage();
    choice.ToPage = dialog.toPage();
    // The job repeats the pages itself, so the spooler makes one copy of
    // each page it is sent.
    choice.Copies = std::max(qprinter->copyCount(), 1);
    qprinter->setCopyCount(1);
    return choice;
}

void QtPrintService::ShowPrinterSetup() {
    QPageSetupDialog dialog(qprinter.get(), owner);
    dialog.exec();
}

} // namespace platform
