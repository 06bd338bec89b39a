/*
 * Reads the desktop clipboard's text through the Qt application, giving nothing when there is no
 * clipboard, no data or no text.
 */
#include "platform/QtClipboardPort.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

std::optional<std::string> QtClipboardPort::PlainText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!data || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}
