#pragma once

#include "fee/FeeField.h"
#include "fee/FeeSheet.h"
#include "fee/NumberSeparators.h"

namespace fee {

/// Derives the six other amounts of the sheet from the edited field, one
/// step at a time. Each step reads its operands from the sheet's current
/// texts, so later steps work on the rounded amounts that earlier ones wrote,
/// and writes its result with `FormatAmount`. A step whose operand does not
/// read, or whose result overflows, writes nothing; the next step still runs.
/// The edited field is never written.
///
///     sheet.SetText(FeeField::net, "100");
///     Recalculate(FeeField::net, sheet, {".", ","});
///     sheet.GetText(FeeField::kdv); // "26.10"
void Recalculate(FeeField edited, FeeSheet &sheet, const NumberSeparators &separators);

} // namespace fee
