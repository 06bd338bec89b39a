/*
 * Names a paper by the Qt page-size key of a standard size it matches, or else by its rounded
 * dimensions.
 */
#include "platform/PaperSizes.h"

#include "core/Parsing.h"
#include "core/Rounding.h"

#include <QPageSize>
#include <QSizeF>
#include <algorithm>

namespace platform {

std::string PaperName(double widthMM, double heightMM) {
    // The short side goes first, so a landscape sheet matches the same standard paper as its
    // portrait form.
    const QPageSize size(QSizeF(std::min(widthMM, heightMM), std::max(widthMM, heightMM)),
                         QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    if (size.id() != QPageSize::Custom) return size.key().toStdString();
    // The custom name keeps the sides in the order given.
    return FormatReal(Round2(widthMM)) + " x " + FormatReal(Round2(heightMM)) + " mm";
}

} // namespace platform
