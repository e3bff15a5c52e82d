#pragma once

#include "fee/FeeField.h"

#include <array>
#include <cstddef>

namespace fee::detail {

/// How a step computes its result from up to three operand fields.
enum class Operation
{
    times, ///< a × constant
    over,  ///< a ÷ constant
    minus, ///< a − b
    plus,  ///< a + b
    sum,   ///< (a + b) + c
};

struct Formula
{
    Operation operation;
    std::array<FeeField, 3> operands;
    std::size_t operandCount;
    double constant;
};

struct Step
{
    FeeField target;
    Formula formula;
};

using Chain = std::array<Step, 6>;

/// The six steps that follow an edit of `edited`, in order.
const Chain &ChainFor(FeeField edited);

} // namespace fee::detail
