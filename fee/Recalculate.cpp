/*
 * Walks the chain of steps chosen by the edited field: each one parses its operands from the
 * sheet, computes in double and writes formatted text back, so the sheet alone carries values
 * between steps.
 */
#include "fee/Recalculate.h"

#include "fee/AmountText.h"
#include "fee/Chains.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace fee {
namespace {

using detail::Formula;
using detail::Operation;

double compute(const Formula &formula, const std::array<double, 3> &v)
{
    switch (formula.operation) {
    case Operation::times:
        return v[0] * formula.constant;
    case Operation::over:
        return v[0] / formula.constant;
    case Operation::minus:
        return v[0] - v[1];
    case Operation::plus:
        return v[0] + v[1];
    case Operation::sum:
        return (v[0] + v[1]) + v[2];
    }
    // An operation without a case gives NaN, which runStep then declines to write.
    return std::numeric_limits<double>::quiet_NaN();
}

void runStep(const detail::Step &step, FeeSheet &sheet, const NumberSeparators &separators)
{
    // operandCount must not exceed 3, the size of this array.
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < step.formula.operandCount; ++i) {
        const std::optional<double> value =
            ReadAmount(sheet.GetText(step.formula.operands[i]), separators);
        // The target keeps its earlier text, which later steps may read.
        if (!value) {
            return;
        }
        values[i] = *value;
    }
    const double result = compute(step.formula, values);
    if (!std::isfinite(result)) {
        return;
    }
    sheet.SetText(step.target, FormatAmount(result, separators));
}

} // namespace

void Recalculate(FeeField edited, FeeSheet &sheet, const NumberSeparators &separators)
{
    for (const detail::Step &step : detail::ChainFor(edited)) {
        runStep(step, sheet, separators);
    }
}

} // namespace fee
