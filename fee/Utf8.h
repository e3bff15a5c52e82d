#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace fee::detail {

/// The characters (code points) of a UTF-8 text: every byte that is not a
/// continuation byte (10xxxxxx) starts one.
inline std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace fee::detail
