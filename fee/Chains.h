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

/// The six steps that follow an edit of `field`, in order.
struct Chain
{
    FeeField field; ///< the field whose edit runs the chain
    std::array<Step, 6> steps;

    constexpr auto begin() const { return steps.begin(); }
    constexpr auto end() const { return steps.end(); }
};

/// The chain of `edited`.
const Chain &ChainFor(FeeField edited);

} // namespace fee::detail
