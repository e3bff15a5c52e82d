#include "platform/NumberLocale.h"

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

} // namespace platform
