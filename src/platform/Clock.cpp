/*
 * Formats today's date and the current time in the system locale's short formats, as UTF-8
 * strings.
 */
#include "platform/Clock.h"

#include <QDateTime>
#include <QLocale>

namespace platform {

std::string ShortDateNow() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string ShortTimeNow() {
    return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat).toStdString();
}

} // namespace platform
