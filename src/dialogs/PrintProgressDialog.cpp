/*
 * Progress window through which PrintPages reports a print job. Run creates the window on the
 * stack, shows it without modality and runs the job on the same thread, so PrintPages reports
 * through the PrintProgress overrides and reads Cancelled. Cancel stays disabled until JobStarted,
 * and a confirmed cancel sets the flag that Cancelled returns. JobFinished closes the window
 * through the hidden btX. Escape goes to reject, which asks whether to cancel rather than closing.
 */
#include "dialogs/PrintProgressDialog.h"

#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "platform_ui/WalkEventGuard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TPRD::TPRD(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      lblMsg(new QLabel(this)), btCancel(new QPushButton("Cancel", this)),
      btX(new QPushButton(this)) {
    setWindowTitle("Print Job Progress...");
    NameControls({{lblMsg, "lblMsg"}, {btCancel, "btCancel"}, {btX, "btX"}});
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setMinimumWidth(260);
    btCancel->setEnabled(false);
    btCancel->setAutoDefault(false);
    btX->hide();
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblMsg);
    column->addWidget(btCancel, 0, Qt::AlignHCenter);
    // The window keeps the size its layout asks for and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);
    connect(btCancel, &QPushButton::clicked, this, &TPRD::btCancelClick);
    connect(btX, &QPushButton::clicked, this, &QDialog::accept);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TPRD::Run(platform::Printer& printer, const PrintJobValues& job, QWidget* parent) {
    // The window lives only while Run does and is destroyed when the job returns.
    TPRD window(parent);
    window.lblMsg->clear();
    window.show();
    // While the job runs only this window's Cancel (or Esc) is taken.
    platform::WalkEventGuard guard(&window, [&window] { window.reject(); });
    PrintPages(printer, window, job);
}

void TPRD::JobStarted() {
    cancelled = false;
    running = true;
    btCancel->setEnabled(true);
}

void TPRD::ShowMessage(const std::string& text) {
    lblMsg->setText(QString::fromStdString(text));
    // repaint draws the label at once, without waiting for the event loop, which only runs in
    // ProcessMessages while the job is going.
    lblMsg->repaint();
}

void TPRD::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TPRD::JobFinished() {
    running = false;
    // Clicking the hidden button runs accept, which closes the window.
    btX->click();
}

void TPRD::btCancelClick() {
    if (!ConfirmYesNo("Cancel print job - Are you sure?")) return;
    btCancel->setEnabled(false);
    cancelled = true;
}

void TPRD::reject() {
    // Escape does nothing when no job is running or a cancel is already confirmed, so reject never
    // closes the window.
    if (running && btCancel->isEnabled()) btCancelClick();
}
