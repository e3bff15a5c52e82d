#include "platform/NumberLocale.h"

#include <algorithm>

namespace platform {

fee::NumberSeparators numberSeparators(const QLocale &locale)
{
    // A locale with no decimal separator would make every fraction unreadable;
    // the full stop is what the boxes accept in every locale.
    const QString decimal =
        locale.decimalPoint().isEmpty() ? QStringLiteral(".") : locale.decimalPoint();
    const QString group = locale.groupSeparator() == decimal ? QString() : locale.groupSeparator();
    return {decimal.toStdString(), group.toStdString()};
}

std::vector<std::string> currencyMarkers(const QLocale &locale)
{
    std::vector<std::string> markers;
    for (const QString &marker :
         {locale.currencySymbol(QLocale::CurrencySymbol),
          locale.currencySymbol(QLocale::CurrencyIsoCode), u"TL"_qs, u"\u20ba"_qs}) {
        const std::string utf8 = marker.toStdString();
        // The C locale has no currency; a mark given twice is tried once.
        if (!utf8.empty() && std::find(markers.begin(), markers.end(), utf8) == markers.end()) {
            markers.push_back(utf8);
        }
    }
    return markers;
}

fee::AmountLocale amountLocale(const QLocale &locale)
{
    return {numberSeparators(locale), currencyMarkers(locale)};
}

} // namespace platform
