#pragma once

#include "fee/NumberSeparators.h"

namespace testing {

/// The separators the suites pin: English (United States) and Turkish.
inline const fee::NumberSeparators kEnglish{".", ","};
inline const fee::NumberSeparators kTurkish{",", "."};

} // namespace testing
