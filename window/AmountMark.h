#pragma once

#include <QString>

namespace window {

/// What an amount box's text is to the sheet, as the box shows it and as the
/// copied sheet says it.
enum class AmountMark
{
    current,    ///< the text is the box's amount (or the box is empty)
    stale,      ///< the text belongs to an earlier state of the sheet
    unreadable, ///< the text is no amount
};

/// How the copied sheet says a marked amount: "güncel değil", "okunamadı";
/// "" for a current one.
QString markWord(AmountMark mark);

/// What a screen reader hears as a marked box's description: "Güncel
/// değil", "Tutar okunamadı"; "" for a current one.
QString markDescription(AmountMark mark);

} // namespace window
