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

/// The field's index in tab order, for arrays indexed by field.
constexpr std::size_t fieldIndex(FeeField field)
{
    return static_cast<std::size_t>(field);
}

inline constexpr std::size_t kFieldCount = fieldIndex(FeeField::geneltoplam) + 1;

/// True when `table` has one entry for each field, in tab order, each naming
/// its field in `.field`. A std::array given too few entries compiles and
/// fills the rest with defaults, so every table indexed by field is held to
/// this with a static_assert.
template <typename Table> constexpr bool isFieldTable(const Table &table)
{
    if (table.size() != kFieldCount) {
        return false;
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (fieldIndex(table[i].field) != i) {
            return false;
        }
    }
    return true;
}

/// Each field with its name, which is also the name of its box.
struct NamedField
{
    FeeField field;
    std::string_view name;
};
inline constexpr auto kFieldNames = std::to_array<NamedField>({
    {FeeField::net, "net"},
    {FeeField::brut, "brut"},
    {FeeField::stopaj, "stopaj"},
    {FeeField::ajans, "ajans"},
    {FeeField::toplam, "toplam"},
    {FeeField::kdv, "kdv"},
    {FeeField::geneltoplam, "geneltoplam"},
});
static_assert(isFieldTable(kFieldNames));

/// All fields in tab order, for loops over the sheet.
inline constexpr std::array<FeeField, kFieldCount> kAllFields = [] {
    std::array<FeeField, kFieldCount> fields{};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        fields[i] = kFieldNames[i].field;
    }
    return fields;
}();

/// The field's name: `fieldName(FeeField::kdv)` is "kdv".
constexpr std::string_view fieldName(FeeField field)
{
    return kFieldNames[fieldIndex(field)].name;
}

} // namespace fee
