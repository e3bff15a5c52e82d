#pragma once

#include "fee/NumberSeparators.h"

#include <string>
#include <utility>
#include <vector>

namespace fee {

/// How the user's desktop writes amounts: the number separators every box
/// reads and writes with, and the currency marks (UTF-8) that an amount
/// pasted from another program may carry ("$", "USD", "TL", "₺"). Made once
/// from one locale, so that what a box reads and what it cleans from a paste
/// never disagree.
///
///     const fee::AmountLocale english{{".", ","}, {"$", "USD", "TL", "\u20ba"}};
///     const fee::AmountLocale digitsOnly = fee::NumberSeparators{".", ","}; // no marks
struct AmountLocale
{
    // Implicit: a sheet that takes no pasted currency needs only the separators.
    AmountLocale(NumberSeparators numberSeparators = {}, std::vector<std::string> markers = {})
        : separators(std::move(numberSeparators)), currencyMarkers(std::move(markers))
    {}

    NumberSeparators separators;
    std::vector<std::string> currencyMarkers;
};

} // namespace fee
