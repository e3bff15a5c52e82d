#pragma once

#include "fee/NumberSeparators.h"

#include <QLocale>

namespace platform {

/// The decimal and group separators of `locale`, for the fee arithmetic.
/// Every amount the program writes and reads uses the user's locale.
fee::NumberSeparators numberSeparators(const QLocale &locale = QLocale::system());

} // namespace platform
