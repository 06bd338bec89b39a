#include "app/WalkProgress.h"

#include "app/StatusPanels.h"
#include "platform_ui/WalkEventGuard.h"
#include "render/PageView.h"

#include <QApplication>

namespace {

constexpr int HelpPanel = 5;

} // namespace

TWalkProgress::TWalkProgress(TStatusPanels& statusBar)
    : statusBar(statusBar), helpBefore(statusBar.Panel(HelpPanel)), paintingWas(PaintSuspended) {}

TWalkProgress::~TWalkProgress() {
    statusBar.SetPanel(HelpPanel, helpBefore);
}

void TWalkProgress::ShowStatus(const std::string& text) {
    statusBar.SetPanel(HelpPanel, QString::fromStdString(text));
}

void TWalkProgress::ProcessMessages() {
    // Esc asks to cancel; every other input waits until the walk is over.
    // A modal question asked in the middle of a walk is not affected.
    platform::WalkEventGuard guard(nullptr, [this] { cancelRequested = true; });
    QApplication::processEvents();
}

void TWalkProgress::SuspendPainting(bool suspended) {
    PaintSuspended = suspended || paintingWas;
}
