#pragma once

#include "window/AmountMark.h"

#include <QString>

#include <span>

namespace window {

/// One line of the sheet as the window shows it: a box's caption and text.
struct SheetLine
{
    using State = AmountMark;

    QString caption;
    QString amount;
    State state = State::current;
};

/// The sheet as it goes to the clipboard, in both of its forms.
struct SheetText
{
    /// One "caption<TAB>amount" line for each line of the sheet.
    QString plain;
    /// A table of two columns, caption and amount, for programs that take
    /// tables, in the window's face and with every blank of a text kept
    /// (the second of two blanks is a no-break space).
    QString html;
};

/// The sheet's lines as text, in their order. An amount that is stale or no
/// amount is not handed on: its line says "güncel değil" or "okunamadı"
/// instead. An empty amount stays empty. The table names `family`, the
/// font family the window draws its captions in, and then sans-serif.
///
///     sheetText({{{u"Net"_qs, u"100"_qs}, {u"Brut"_qs, u"125,00"_qs, SheetLine::State::stale}}},
///               u"Liberation Sans"_qs)
///     // .plain is "Net\t100\nBrut\tgüncel değil\n"
SheetText sheetText(std::span<const SheetLine> lines, const QString &family);

} // namespace window
