#include "fee/AmountText.h"

#include "fee/Blanks.h"

#include <algorithm>
#include <array>

namespace fee {
namespace {

constexpr std::array<std::string_view, 2> kNoBreakSpaces = {"\u00a0", "\u202f"};

// Where the locale groups with a full stop, a comma or a blank of some kind,
// a no-break space between two digits is that blank as another program
// wrote it. Elsewhere (an apostrophe, the Arabic separator) it is left for
// ReadAmount to refuse.
bool groupsLikeABlank(std::string_view group)
{
    return group == "." || group == "," || group == " " || group == kNoBreakSpaces[0] ||
           group == kNoBreakSpaces[1];
}

// A no-break space left inside the amount can only group its digits:
// ReadAmount refuses a group separator anywhere else.
std::string withLocaleGroups(std::string_view text, std::string_view group)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const auto space =
            std::find_if(kNoBreakSpaces.begin(), kNoBreakSpaces.end(),
                         [rest](std::string_view blank) { return rest.starts_with(blank); });
        if (space != kNoBreakSpaces.end()) {
            result += group;
            i += space->size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

// The amount `text` stands for once a currency `marker` is dropped from its
// front (after a sign, if any) or its back, with the blanks beside it; or
// "" when the marker stands at neither end.
std::string withoutMarker(std::string_view text, std::string_view marker)
{
    if (text.starts_with(marker)) {
        return std::string(detail::trimBlanks(text.substr(marker.size())));
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+') &&
        text.substr(1).starts_with(marker)) {
        return text.front() + std::string(detail::trimBlanks(text.substr(1 + marker.size())));
    }
    if (text.ends_with(marker)) {
        return std::string(detail::trimBlanks(text.substr(0, text.size() - marker.size())));
    }
    return {};
}

} // namespace

std::optional<std::string> PastedAmount(std::string_view text, const NumberSeparators &separators,
                                        std::span<const std::string> currencyMarkers)
{
    const std::string_view trimmed = detail::trimBlanks(text);
    const bool regroup = groupsLikeABlank(separators.group);
    const auto amountIn = [&](std::string_view candidate) -> std::optional<std::string> {
        std::string amount =
            regroup ? withLocaleGroups(candidate, separators.group) : std::string(candidate);
        if (amount.empty() || !ReadAmount(amount, separators)) {
            return std::nullopt;
        }
        return amount;
    };

    if (std::optional<std::string> amount = amountIn(trimmed)) {
        return amount;
    }
    for (const std::string &marker : currencyMarkers) {
        if (marker.empty()) {
            continue;
        }
        if (std::optional<std::string> amount = amountIn(withoutMarker(trimmed, marker))) {
            return amount;
        }
    }
    return std::nullopt;
}

} // namespace fee
