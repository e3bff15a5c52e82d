#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace fee {

/// The seven amounts of the fee sheet, named after their boxes and listed in
/// the order of the window's tab stops.
enum class FeeField
{
    net,         ///< net amount
    brut,        ///< gross amount; net is 80 % of it
    stopaj,      ///< withholding tax: gross minus net
    ajans,       ///< agency service fee: 20 % of net
    toplam,      ///< subtotal: net + withholding + agency fee
    kdv,         ///< VAT: 18 % of the subtotal
    geneltoplam, ///< grand total: subtotal + VAT
};

inline constexpr std::size_t kFieldCount = 7;

/// All fields in tab order, for loops over the sheet.
inline constexpr std::array<FeeField, kFieldCount> kAllFields = {
    FeeField::net,    FeeField::brut, FeeField::stopaj,     FeeField::ajans,
    FeeField::toplam, FeeField::kdv,  FeeField::geneltoplam};

/// The field's index in `kAllFields`, for arrays indexed by field.
constexpr std::size_t fieldIndex(FeeField field)
{
    return static_cast<std::size_t>(field);
}

/// The field's name, which is also the name of its box: `fieldName(FeeField::kdv)` is "kdv".
constexpr std::string_view fieldName(FeeField field)
{
    constexpr std::array<std::string_view, kFieldCount> names = {
        "net", "brut", "stopaj", "ajans", "toplam", "kdv", "geneltoplam"};
    return names[fieldIndex(field)];
}

} // namespace fee
