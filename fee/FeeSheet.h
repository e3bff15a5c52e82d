#pragma once

#include "fee/FeeField.h"

#include <string>
#include <string_view>

namespace fee {

/// Read and write access to the seven box texts, which are the whole state of
/// the sheet. Texts are UTF-8. The window implements it over its boxes; tests
/// implement it over an array.
class FeeSheet
{
public:
    virtual ~FeeSheet() = default;

    virtual std::string GetText(FeeField field) const = 0;
    virtual void SetText(FeeField field, std::string_view text) = 0;

protected:
    FeeSheet() = default;
    FeeSheet(const FeeSheet &) = default;
    FeeSheet &operator=(const FeeSheet &) = default;
};

} // namespace fee
