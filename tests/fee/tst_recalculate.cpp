#include "fee/Recalculate.h"

#include "MemorySheet.h"
#include "SheetCases.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <string>

using fee::FeeField;
using fee::NumberSeparators;
using testing::kEnglish;
using testing::kTurkish;
using testing::MemorySheet;
using testing::with;
using Texts = testing::SheetTexts;

Q_DECLARE_METATYPE(fee::FeeField)

namespace {

const Texts kEmpty{};
// The sheet after typing 100 into net.
const Texts kHundred = testing::sheetCase("100 into net").after;

// A sheet where only `field` holds `text`, as after typing into an empty sheet.
Texts typed(FeeField field, const std::string &text)
{
    return with(kEmpty, field, text);
}

QString describe(const Texts &texts)
{
    QStringList parts;
    for (const std::string &text : texts) {
        parts << QString::fromStdString(text);
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

Q_DECLARE_METATYPE(Texts)

class TestRecalculate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chains_data();
    void chains();
    void writesEveryOtherFieldOnce_data();
    void writesEveryOtherFieldOnce();
    void quotientsStayQuotients();
};

void TestRecalculate::chains_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<Texts>("before");
    QTest::addColumn<FeeField>("edited");
    QTest::addColumn<Texts>("after");

    for (const testing::SheetCase &sheet : testing::sheetCases()) {
        QTest::newRow(sheet.name) << sheet.separators << typed(sheet.field, sheet.typed)
                                  << sheet.field << sheet.after;
    }

    using enum FeeField;
    const NumberSeparators en = kEnglish;
    QTest::newRow("net deleted after 100 keeps what it cannot derive")
        << en << with(kHundred, net, "") << net << with(kHundred, net, "");
    QTest::newRow("kdv deleted after 100 derives from the subtotal")
        << en << with(kHundred, kdv, "") << kdv
        << Texts{"100.00", "125.00", "25.00", "20.00", "145.00", "", "171.10"};
    QTest::newRow("an edit of brut after 100 into kdv derives again")
        << en << testing::sheetCase("100 into kdv keeps the typed vat").after << brut
        << Texts{"383.14", "478.93", "95.79", "76.63", "555.56", "100.00", "655.56"};
    QTest::newRow("an edit of brut after 12.5 into net formats net")
        << en << testing::sheetCase("12.5 into net").after << brut
        << Texts{"12.50", "15.63", "3.13", "2.50", "18.13", "3.26", "21.39"};
    QTest::newRow("letters in the edited box write nothing that needs them")
        << en << with(kHundred, net, "abc") << net << with(kHundred, net, "abc");
    QTest::newRow("lone full stop is the first key of .5")
        << en << typed(net, ".") << net << typed(net, ".");

    // Each of these sheets tells a step from a shortcut that agrees with it
    // on the sheets above: stopaj as net x 0.25, kdv as geneltoplam - toplam,
    // geneltoplam as toplam x 1.18, ajans as brut x 0.16.
    QTest::newRow("0.125 into net takes stopaj from the shown brut")
        << en << typed(net, "0.125") << net
        << Texts{"0.125", ".16", ".04", ".03", ".20", ".04", ".24"};
    QTest::newRow("0.10 into geneltoplam takes kdv from the subtotal")
        << en << typed(geneltoplam, "0.10") << geneltoplam
        << Texts{".06", ".08", ".02", ".01", ".08", ".01", "0.10"};
    QTest::newRow("158.665 into kdv adds the typed vat to the subtotal")
        << en << typed(kdv, "158.665") << kdv
        << Texts{"607.91", "759.89", "151.98", "121.58", "881.47", "158.665", "1,040.14"};
    QTest::newRow("a large brut takes ajans from the shown net")
        << en << typed(brut, "668000000000.03") << brut
        << Texts{"534,400,000,000.02", "668000000000.03",    "133,600,000,000.01",
                 "106,880,000,000.00", "774,880,000,000.03", "139,478,400,000.01",
                 "914,358,400,000.04"};

    const std::string hugeNet = "13" + std::string(307, '0');
    const std::string hugeBrut = "1625" + std::string(305, '0');
    const std::string hugeStopaj = "325" + std::string(305, '0');
    const std::string hugeAjans = "26" + std::string(306, '0');
    auto grouped = [](std::string digits) {
        for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) {
            digits.insert(static_cast<std::size_t>(i), 1, ',');
        }
        return digits + ".00";
    };
    QTest::newRow("subtotal overflow leaves its text and the chain goes on")
        << en << with(kHundred, net, hugeNet) << net
        << Texts{hugeNet, grouped(hugeBrut), grouped(hugeStopaj), grouped(hugeAjans), "145.00",
                 "26.10", "171.10"};

    QTest::newRow("turkish 12.5 into net does not read")
        << kTurkish << typed(net, "12.5") << net << typed(net, "12.5");

    // A sign comes only with a paste; the chains carry it through.
    const Texts one = testing::sheetCase("1 into net").after;
    QTest::newRow("a negative net derives a sheet of negative amounts")
        << en << with(one, net, "-100") << net
        << Texts{"-100", "-125.00", "-25.00", "-20.00", "-145.00", "-26.10", "-171.10"};
    QTest::newRow("a negative vat derives the sheet through the subtotal")
        << en << with(one, kdv, "-26.1") << kdv
        << Texts{"-100.00", "-125.00", "-25.00", "-20.00", "-145.00", "-26.1", "-171.10"};
}

void TestRecalculate::chains()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(Texts, before);
    QFETCH(FeeField, edited);
    QFETCH(Texts, after);

    MemorySheet sheet(before);
    fee::Recalculate(edited, sheet, separators);
    QCOMPARE(describe(sheet.texts()), describe(after));
}

void TestRecalculate::writesEveryOtherFieldOnce_data()
{
    QTest::addColumn<FeeField>("edited");
    for (const FeeField field : fee::kAllFields) {
        QTest::newRow(fee::fieldName(field).data()) << field;
    }
}

void TestRecalculate::writesEveryOtherFieldOnce()
{
    QFETCH(FeeField, edited);
    MemorySheet sheet(with(kEmpty, edited, "100"));
    fee::Recalculate(edited, sheet, kEnglish);

    std::vector<FeeField> written = sheet.writes();
    std::sort(written.begin(), written.end());
    std::vector<FeeField> others;
    std::copy_if(fee::kAllFields.begin(), fee::kAllFields.end(), std::back_inserter(others),
                 [edited](FeeField field) { return field != edited; });
    QCOMPARE(written, others);
}

// Dividing by 0.8 and multiplying by 1.25 differ in the last bit, which a
// large amount shows in its cents.
void TestRecalculate::quotientsStayQuotients()
{
    MemorySheet sheet(typed(FeeField::net, "2711172611584.46"));
    fee::Recalculate(FeeField::net, sheet, kEnglish);
    QCOMPARE(sheet.GetText(FeeField::brut), std::string("3,388,965,764,480.57"));
}

QTEST_APPLESS_MAIN(TestRecalculate)
#include "tst_recalculate.moc"
