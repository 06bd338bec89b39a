/*
 * Print preview that shows one page at a time. The constructor puts the navigation, Setup, Print
 * and Exit buttons in the panel above the cells and sets a 1 by 1 grid. It wires the buttons to
 * Step, the printer set-up, the print command and reject. Setup and Print are enabled only when a
 * print service exists, and Print also needs a command. UpdateButtons enables Prev and Next from
 * what PreviewPages allows.
 */
#include "dialogs/PrintPreview.h"

#include "dialogs/DialogSupport.h"
#include "platform/PrintService.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    // Keeps a focused button from becoming the default, so Enter does not press whichever button
    // last had focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TPPrev::TPPrev(QWidget* parent, int firstPage, std::function<void()> printCommand)
    : TPreviewWindow(parent, false, firstPage), lblPage3(new QLabel(this)),
      btPrev(Button("&Prev Page", this)), btNext(Button("&Next Page", this)),
      btSetup(Button("&Setup...", this)), btPrint(Button("&Print...", this)),
      btExit(Button("E&xit", this)), print(std::move(printCommand)) {
    setWindowTitle("Print Preview");
    NameControls({{lblPage3, "lblPage3"},
                  {btPrev, "btPrev"},
                  {btNext, "btNext"},
                  {btSetup, "btSetup"},
                  {btPrint, "btPrint"},
                  {btExit, "btExit"}});
    // The total shows the page count taken when the window was built.
    lblPage3->setText(QString("of %1").arg(Pages.PageCount));
    QBoxLayout* row = Panel();
    row->addStretch(1);
    row->addWidget(btPrev);
    row->addWidget(ebPage);
    row->addWidget(lblPage3);
    row->addWidget(btNext);
    row->addSpacing(24);
    row->addWidget(btSetup);
    row->addWidget(btPrint);
    row->addWidget(btExit);
    row->addStretch(1);
    // Called after the row is filled, with the panel placed above the cells.
    PlacePanel(true);
    // One cell makes Pages.Cells 1, so each step moves by one page.
    SetGrid(1, 1);
    btSetup->setEnabled(platform::CurrentPrintService() != nullptr);
    btPrint->setEnabled(platform::CurrentPrintService() != nullptr && print != nullptr);

    connect(btPrev, &QPushButton::clicked, this, [this] { Step(&PreviewPages::PrevPage); });
    connect(btNext, &QPushButton::clicked, this, [this] { Step(&PreviewPages::NextPage); });
    connect(btSetup, &QPushButton::clicked, this, &TPPrev::btSetupClick);
    connect(btPrint, &QPushButton::clicked, this, &TPPrev::btPrintClick);
    // Exit closes the window with a rejected result.
    connect(btExit, &QPushButton::clicked, this, &QDialog::reject);
}

void TPPrev::UpdateButtons() {
    btNext->setEnabled(Pages.CanNextPage());
    btPrev->setEnabled(Pages.CanPrevPage());
}

void TPPrev::btSetupClick() {
    if (auto* service = platform::CurrentPrintService()) service->ShowPrinterSetup();
}

void TPPrev::btPrintClick() {
    if (!print) return;
    print();
    // After the print command, Changed refreshes the entry, the buttons and the page shown.
    Changed();
}
