#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace fee::detail {

/// Whether `byte` continues a UTF-8 character (10xxxxxx) rather than starting one.
inline bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The characters (code points) of a UTF-8 text: every byte that is not a
/// continuation byte starts one.
inline std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !isContinuation(static_cast<unsigned char>(c));
    }));
}

} // namespace fee::detail
