/*
 * Keeps a fee sheet's texts in memory, so that calculations can be tested without a window:
 * texts() shows the outcome and writes() the order of the writes.
 */
#pragma once

#include "fee/FeeSheet.h"

#include <array>
#include <string>
#include <vector>

namespace testing {

/// A fee sheet over seven strings that also records which fields were written.
class MemorySheet final : public fee::FeeSheet
{
public:
    MemorySheet() = default;
    explicit MemorySheet(const std::array<std::string, fee::kFieldCount> &texts) : m_texts(texts) {}

    std::string GetText(fee::FeeField field) const override
    {
        return m_texts[fee::fieldIndex(field)];
    }
    void SetText(fee::FeeField field, std::string_view text) override
    {
        m_texts[fee::fieldIndex(field)] = text;
        // One entry per call, repeats and unchanged texts included; texts given to the constructor
        // leave no entry.
        m_writes.push_back(field);
    }

    const std::array<std::string, fee::kFieldCount> &texts() const { return m_texts; }
    const std::vector<fee::FeeField> &writes() const { return m_writes; }

private:
    std::array<std::string, fee::kFieldCount> m_texts;
    std::vector<fee::FeeField> m_writes;
};

} // namespace testing
