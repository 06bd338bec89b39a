/*
 * Reads a locale's decimal separator through Qt and hands it to the number parsing, for the system
 * locale or for a named one.
 */
#include "platform/Locale.h"

#include "core/Parsing.h"

#include <QLocale>

namespace platform {

namespace {

// A separator longer than one UTF-16 unit, or not ASCII, cannot be a char, so a full stop is used.
char SeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode())
                                                          : '.';
}

} // namespace

void InitLocale() {
    SetDecimalSeparator(SeparatorOf(QLocale::system()));
}

char LocaleDecimalSeparator(std::string_view localeName) {
    return SeparatorOf(
        QLocale(QString::fromUtf8(localeName.data(), static_cast<qsizetype>(localeName.size()))));
}

} // namespace platform
