#pragma once

#include "platform/PrintService.h"

#include <memory>

class QPrinter;
class QWidget;

namespace platform {

// The system printer through QPrinter (any CUPS printer, or a PDF file) and
// Qt's print and page set-up dialogs, owned by `owner`.
class QtPrintService final : public PrintService {
public:
    explicit QtPrintService(QWidget* owner);
    ~QtPrintService() override;

    Printer& SystemPrinter() override;
    std::optional<PrintDialogChoice> ShowPrintDialog(const PrintDialogSetup& setup) override;
    void ShowPrinterSetup() override;

private:
    QWidget* owner;
    std::unique_ptr<QPrinter> qprinter;
    std::unique_ptr<Printer> printer;
};

} // namespace platform
