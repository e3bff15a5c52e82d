#include "fee/Chains.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace fee::detail {
namespace {

// A few operators on fields, so that the table below reads like the sheet's
// formulas. They exist only in this file.
constexpr Formula operator*(FeeField a, double k)
{
    return {Operation::times, {a, a, a}, 1, k};
}
constexpr Formula operator/(FeeField a, double k)
{
    return {Operation::over, {a, a, a}, 1, k};
}
constexpr Formula operator-(FeeField a, FeeField b)
{
    return {Operation::minus, {a, b, b}, 2, 0};
}
constexpr Formula operator+(FeeField a, FeeField b)
{
    return {Operation::plus, {a, b, b}, 2, 0};
}
constexpr Formula operator+(Formula ab, FeeField c)
{
    return {Operation::sum, {ab.operands[0], ab.operands[1], c}, 3, 0};
}

using enum FeeField;

// True when the chain writes every field but its own exactly once: the
// user's own text is never rewritten by its own edit, and no box is left
// showing an amount of an earlier sheet.
constexpr bool writesEachOtherFieldOnce(const Chain &chain)
{
    std::array<int, kFieldCount> writes{};
    for (const Step &step : chain.steps) {
        ++writes[fieldIndex(step.target)];
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (writes[i] != (i == fieldIndex(chain.field) ? 0 : 1)) {
            return false;
        }
    }
    return true;
}

// One row for each edited field, in tab order: the field, then its six
// steps, each a target and its formula. Quotients stay quotients (x / 0.8,
// never x * 1.25): the two differ in the last bit, which shows at large
// amounts. Chains from the subtotal, the VAT and the grand total reach the
// net through the subtotal.
constexpr auto kChains = std::to_array<Chain>({
    {net,
     {{{brut, net / 0.8},
       {stopaj, brut - net},
       {ajans, net * 0.2},
       {toplam, net + stopaj + ajans},
       {kdv, toplam * 0.18},
       {geneltoplam, toplam + kdv}}}},
    {brut,
     {{{net, brut * 0.8},
       {stopaj, brut - net},
       {ajans, net * 0.2},
       {toplam, net + stopaj + ajans},
       {kdv, toplam * 0.18},
       {geneltoplam, toplam + kdv}}}},
    {stopaj,
     {{{net, stopaj / 0.25},
       {brut, net / 0.8},
       {ajans, net * 0.2},
       {toplam, net + stopaj + ajans},
       {kdv, toplam * 0.18},
       {geneltoplam, toplam + kdv}}}},
    {ajans,
     {{{net, ajans * 5},
       {brut, net / 0.8},
       {stopaj, brut - net},
       {toplam, net + stopaj + ajans},
       {kdv, toplam * 0.18},
       {geneltoplam, toplam + kdv}}}},
    {toplam,
     {{{net, toplam / 1.45},
       {brut, net / 0.8},
       {stopaj, brut - net},
       {ajans, net * 0.2},
       {kdv, toplam * 0.18},
       {geneltoplam, toplam + kdv}}}},
    {kdv,
     {{{toplam, kdv / 0.18},
       {net, toplam / 1.45},
       {brut, net / 0.8},
       {stopaj, brut - net},
       {ajans, net * 0.2},
       {geneltoplam, toplam + kdv}}}},
    {geneltoplam,
     {{{toplam, geneltoplam / 1.18},
       {net, toplam / 1.45},
       {brut, net / 0.8},
       {stopaj, brut - net},
       {ajans, net * 0.2},
       {kdv, toplam * 0.18}}}},
});
static_assert(isFieldTable(kChains), "row i of the chains is the chain of field i");
static_assert(std::ranges::all_of(kChains, writesEachOtherFieldOnce),
              "each chain writes each of the six other fields once");

} // namespace

const Chain &ChainFor(FeeField edited)
{
    return kChains[fieldIndex(edited)];
}

} // namespace fee::detail
