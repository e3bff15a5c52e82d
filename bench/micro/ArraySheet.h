#pragma once

#include "fee/FeeSheet.h"

#include <array>
#include <string>

namespace bench {

/// The lightest fee sheet there is: seven strings and nothing recorded, so a
/// chain's figure is the core's own cost and not that of a test fake.
class ArraySheet final : public fee::FeeSheet
{
public:
    explicit ArraySheet(const std::array<std::string, fee::kFieldCount> &texts) : m_texts(texts) {}

    std::string GetText(fee::FeeField field) const override
    {
        return m_texts[fee::fieldIndex(field)];
    }
    void SetText(fee::FeeField field, std::string_view text) override
    {
        m_texts[fee::fieldIndex(field)] = text;
    }

private:
    std::array<std::string, fee::kFieldCount> m_texts;
};

} // namespace bench
