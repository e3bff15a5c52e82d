// The fee core beside the C library's own conversions, on the same values in
// the same run, so that the ratios in the README do not depend on the machine.

#include "ArraySheet.h"

#include "fee/AmountText.h"
#include "fee/Chains.h"
#include "fee/Recalculate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using fee::FeeField;

const fee::NumberSeparators english{".", ","};

// Other programs on a shared machine only ever add time, so beside the mean
// and median of the repetitions the fastest one is the steadiest figure.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

#define FEE_BENCHMARK(function) BENCHMARK(function)->ComputeStatistics("min", fastest)

// Amounts of the kind the sheet shows: small and large, halves that round on
// their 15-digit form, and the quotients that the chains write.
const std::array<double, 16> kAmounts = {0.0,
                                         0.261,
                                         1.25,
                                         15.625,
                                         26.1,
                                         36.25 * 0.18,
                                         171.1,
                                         383.14 / 0.8,
                                         555.56,
                                         1250.0,
                                         12345.678,
                                         99999.995,
                                         1450000.0,
                                         2711172611584.46 / 0.8,
                                         12345678901234.56,
                                         1e-3};

// Integer parts past the fifteen digits of the display pattern.
const std::array<double, 4> kHugeAmounts = {1e15, 123456789012345678.0, 1e20, 1e300};

template <std::size_t N>
void formatAmount(benchmark::State &state, const std::array<double, N> &values)
{
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = fee::FormatAmount(values[i], english);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % N;
    }
}

// The C library's "%.2f" into a std::string, as FormatAmount returns one.
template <std::size_t N>
void snprintfFixed2(benchmark::State &state, const std::array<double, N> &values)
{
    std::size_t i = 0;
    for (auto _ : state) {
        std::array<char, 512> buffer; // not cleared, like FormatAmount's own
        const int length = std::snprintf(buffer.data(), buffer.size(), "%.2f", values[i]);
        std::string text(buffer.data(), static_cast<std::size_t>(length));
        benchmark::DoNotOptimize(text);
        i = (i + 1) % N;
    }
}

template <std::size_t N>
std::vector<std::string> textsOf(const std::array<double, N> &values, bool grouped)
{
    std::vector<std::string> texts;
    for (const double value : values) {
        if (grouped) {
            texts.push_back(fee::FormatAmount(value, english));
        } else {
            std::array<char, 512> buffer{};
            std::snprintf(buffer.data(), buffer.size(), "%.2f", value);
            texts.emplace_back(buffer.data());
        }
    }
    return texts;
}

void BM_FormatAmount(benchmark::State &state)
{
    formatAmount(state, kAmounts);
}
FEE_BENCHMARK(BM_FormatAmount);

void BM_snprintf_2f(benchmark::State &state)
{
    snprintfFixed2(state, kAmounts);
}
FEE_BENCHMARK(BM_snprintf_2f);

void BM_FormatAmount_Huge(benchmark::State &state)
{
    formatAmount(state, kHugeAmounts);
}
FEE_BENCHMARK(BM_FormatAmount_Huge);

void BM_snprintf_2f_Huge(benchmark::State &state)
{
    snprintfFixed2(state, kHugeAmounts);
}
FEE_BENCHMARK(BM_snprintf_2f_Huge);

// The texts FormatAmount writes, grouped, as the chains read them back.
void BM_ReadAmount(benchmark::State &state)
{
    const std::vector<std::string> texts = textsOf(kAmounts, true);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fee::ReadAmount(texts[i], english));
        i = (i + 1) % texts.size();
    }
}
FEE_BENCHMARK(BM_ReadAmount);

// strtod cannot read group separators, so it gets the "%.2f" texts of the
// same values, which are no shorter.
void BM_strtod(benchmark::State &state)
{
    const std::vector<std::string> texts = textsOf(kAmounts, false);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtod(texts[i].c_str(), nullptr));
        i = (i + 1) % texts.size();
    }
}
FEE_BENCHMARK(BM_strtod);

// The sheet after typing 100 into the edited field, which is where an edit
// of that box leaves it; every chain then rewrites the same six texts.
bench::ArraySheet hundredSheet()
{
    return bench::ArraySheet({"100", "125.00", "25.00", "20.00", "145.00", "26.10", "171.10"});
}

void BM_Recalculate(benchmark::State &state)
{
    const auto edited = static_cast<FeeField>(state.range(0));
    bench::ArraySheet sheet = hundredSheet();
    for (auto _ : state) {
        fee::Recalculate(edited, sheet, english);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::string(fee::fieldName(edited)));
}
FEE_BENCHMARK(BM_Recalculate)->DenseRange(0, fee::kFieldCount - 1);

// The same table walked with strtod and "%.2f": what the chain would cost
// with the C library's conversions (which get grouping and rounding wrong).
void BM_Recalculate_strtod_snprintf(benchmark::State &state)
{
    const auto edited = static_cast<FeeField>(state.range(0));
    bench::ArraySheet sheet = hundredSheet();
    for (auto _ : state) {
        for (const fee::detail::Step &step : fee::detail::ChainFor(edited)) {
            std::array<double, 3> v{};
            for (std::size_t k = 0; k < step.formula.operandCount; ++k) {
                v[k] = std::strtod(sheet.GetText(step.formula.operands[k]).c_str(), nullptr);
            }
            const double c = step.formula.constant;
            double result = 0;
            switch (step.formula.operation) {
            case fee::detail::Operation::times:
                result = v[0] * c;
                break;
            case fee::detail::Operation::over:
                result = v[0] / c;
                break;
            case fee::detail::Operation::minus:
                result = v[0] - v[1];
                break;
            case fee::detail::Operation::plus:
                result = v[0] + v[1];
                break;
            case fee::detail::Operation::sum:
                result = (v[0] + v[1]) + v[2];
                break;
            }
            std::array<char, 512> buffer; // not cleared, like FormatAmount's own
            const int length = std::snprintf(buffer.data(), buffer.size(), "%.2f", result);
            sheet.SetText(step.target,
                          std::string_view(buffer.data(), static_cast<std::size_t>(length)));
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::string(fee::fieldName(edited)));
}
FEE_BENCHMARK(BM_Recalculate_strtod_snprintf)->DenseRange(0, fee::kFieldCount - 1);

} // namespace

BENCHMARK_MAIN();
