#pragma once

#include "fee/AmountLocale.h"
#include "fee/NumberSeparators.h"

#include <QLocale>

#include <string>
#include <vector>

namespace platform {

/// The decimal and group separators of `locale`, for the fee arithmetic.
/// Every amount the program writes and reads uses the user's locale.
fee::NumberSeparators numberSeparators(const QLocale &locale = QLocale::system());

/// The currency marks, as UTF-8, that an amount copied from another program
/// may carry on a desktop in `locale`: the locale's currency symbol and ISO
/// code ("$" and "USD" in English (United States)), and the Turkish lira's
/// "TL" and "₺", in which the agency's sheets are written on any desktop.
std::vector<std::string> currencyMarkers(const QLocale &locale = QLocale::system());

/// Both of the above, from the one `locale`: what the program hands to its
/// window and every box.
///
///     const fee::AmountLocale locale = platform::amountLocale(); // the user's
fee::AmountLocale amountLocale(const QLocale &locale = QLocale::system());

} // namespace platform
