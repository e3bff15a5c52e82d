#pragma once

#include <string>

namespace fee {

/// The two number separators of the user's locale, as UTF-8 (some locales
/// group with a no-break space, which is more than one byte). The defaults
/// are those of English (United States).
struct NumberSeparators
{
    std::string decimal = ".";
    std::string group = ",";

    bool operator==(const NumberSeparators &) const = default;
};

} // namespace fee
