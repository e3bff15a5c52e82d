#pragma once

#include "Separators.h"
#include "fee/FeeField.h"
#include "fee/NumberSeparators.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

/// What the core's and the window's suites share: the separators they pin
/// and the example sheets that typing into an empty sheet gives, written
/// out once so that a change of rate is one edit.
namespace testing {

/// Seven box texts in tab order: net, brut, stopaj, ajans, toplam, kdv, geneltoplam.
using SheetTexts = std::array<std::string, fee::kFieldCount>;

/// `typed` typed into `field` of an empty sheet, and the sheet it gives. The
/// typed text reads as an amount, so every other box is derived from it,
/// and it holds only characters the boxes let through.
struct SheetCase
{
    const char *name;
    fee::NumberSeparators separators;
    fee::FeeField field;
    std::string typed;
    SheetTexts after;
};

inline const SheetTexts kSheetOfHundred{"100.00", "125.00", "25.00", "20.00",
                                        "145.00", "26.10",  "171.10"};

/// `sheet` with `field` reading `text`.
inline SheetTexts with(SheetTexts sheet, fee::FeeField field, const std::string &text)
{
    sheet[fee::fieldIndex(field)] = text;
    return sheet;
}

inline const std::vector<SheetCase> &sheetCases()
{
    using enum fee::FeeField;
    static const std::vector<SheetCase> cases = {
        {"1 into net", kEnglish, net, "1", {"1", "1.25", ".25", ".20", "1.45", ".26", "1.71"}},
        {"100 into net", kEnglish, net, "100", with(kSheetOfHundred, net, "100")},
        {"125 into brut", kEnglish, brut, "125", with(kSheetOfHundred, brut, "125")},
        {"25 into stopaj", kEnglish, stopaj, "25", with(kSheetOfHundred, stopaj, "25")},
        {"20 into ajans", kEnglish, ajans, "20", with(kSheetOfHundred, ajans, "20")},
        {"145 into toplam", kEnglish, toplam, "145", with(kSheetOfHundred, toplam, "145")},
        {"26.1 into kdv", kEnglish, kdv, "26.1", with(kSheetOfHundred, kdv, "26.1")},
        {"171.1 into geneltoplam", kEnglish, geneltoplam, "171.1",
         with(kSheetOfHundred, geneltoplam, "171.1")},
        {"500 into brut",
         kEnglish,
         brut,
         "500",
         {"400.00", "500", "100.00", "80.00", "580.00", "104.40", "684.40"}},
        {"100 into kdv keeps the typed vat",
         kEnglish,
         kdv,
         "100",
         {"383.14", "478.93", "95.79", "76.63", "555.56", "100", "655.56"}},
        {"0.17 into net works on rounded texts",
         kEnglish,
         net,
         "0.17",
         {"0.17", ".21", ".04", ".03", ".24", ".04", ".28"}},
        {"0.1 into net rounds 0.125 up",
         kEnglish,
         net,
         "0.1",
         {"0.1", ".13", ".03", ".02", ".15", ".03", ".18"}},
        {"12.5 into net",
         kEnglish,
         net,
         "12.5",
         {"12.5", "15.63", "3.13", "2.50", "18.13", "3.26", "21.39"}},
        {"5 into ajans",
         kEnglish,
         ajans,
         "5",
         {"25.00", "31.25", "6.25", "5", "36.25", "6.53", "42.78"}},
        {"0 into net", kEnglish, net, "0", {"0", ".00", ".00", ".00", ".00", ".00", ".00"}},
        {"turkish 100 into net",
         kTurkish,
         net,
         "100",
         {"100", "125,00", "25,00", "20,00", "145,00", "26,10", "171,10"}},
        {"turkish 1 into net",
         kTurkish,
         net,
         "1",
         {"1", "1,25", ",25", ",20", "1,45", ",26", "1,71"}},
        {"turkish 1000 into net writes its own separators",
         kTurkish,
         net,
         "1000",
         {"1000", "1.250,00", "250,00", "200,00", "1.450,00", "261,00", "1.711,00"}},
        {"turkish 1.000 into net is a thousand",
         kTurkish,
         net,
         "1.000",
         {"1.000", "1.250,00", "250,00", "200,00", "1.450,00", "261,00", "1.711,00"}},
    };
    return cases;
}

/// The case named `name`.
inline const SheetCase &sheetCase(const char *name)
{
    for (const SheetCase &sheetCase : sheetCases()) {
        if (std::string(sheetCase.name) == name) {
            return sheetCase;
        }
    }
    std::abort();
}

inline QStringList toStringList(const SheetTexts &sheet)
{
    QStringList result;
    for (const std::string &text : sheet) {
        result << QString::fromStdString(text);
    }
    return result;
}

/// The seven box texts of a window, in tab order.
template <typename Form> QStringList texts(const Form &form)
{
    QStringList result;
    for (const fee::FeeField field : fee::kAllFields) {
        result << form.box(field)->text();
    }
    return result;
}

} // namespace testing
