#pragma once

#include "Separators.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

using testing::kEnglish;
using testing::kTurkish;
inline const std::array<fee::NumberSeparators, 2> kLocales = {kEnglish, kTurkish};

/// Ends the run when a property does not hold; libFuzzer then keeps the
/// input that broke it as an artifact, to be replayed and made a test case.
inline void require(bool holds, const char *property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace fuzz
