#include "fee/Recalculate.h"

#include "MemorySheet.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <string>

using fee::FeeField;
using fee::NumberSeparators;
using testing::MemorySheet;

Q_DECLARE_METATYPE(fee::FeeField)

namespace {

const NumberSeparators english{".", ","};
const NumberSeparators turkish{",", "."};

// Seven box texts in tab order: net, brut, stopaj, ajans, toplam, kdv, geneltoplam.
using Texts = std::array<std::string, fee::kFieldCount>;

const Texts kEmpty{};
// The sheet after typing 100 into net.
const Texts kHundred{"100", "125.00", "25.00", "20.00", "145.00", "26.10", "171.10"};

// A sheet where only `field` holds `text`, as after typing into an empty sheet.
Texts typed(FeeField field, const std::string &text)
{
    Texts texts;
    texts[fee::fieldIndex(field)] = text;
    return texts;
}

Texts with(Texts texts, FeeField field, const std::string &text)
{
    texts[fee::fieldIndex(field)] = text;
    return texts;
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
    QTest::addColumn<bool>("isTurkish");
    QTest::addColumn<Texts>("before");
    QTest::addColumn<FeeField>("edited");
    QTest::addColumn<Texts>("after");

    using enum FeeField;
    const auto en = false;
    QTest::newRow("1 into net") << en << typed(net, "1") << net
                                << Texts{"1", "1.25", ".25", ".20", "1.45", ".26", "1.71"};
    QTest::newRow("100 into net") << en << typed(net, "100") << net << kHundred;
    QTest::newRow("125 into brut")
        << en << typed(brut, "125") << brut
        << Texts{"100.00", "125", "25.00", "20.00", "145.00", "26.10", "171.10"};
    QTest::newRow("25 into stopaj")
        << en << typed(stopaj, "25") << stopaj
        << Texts{"100.00", "125.00", "25", "20.00", "145.00", "26.10", "171.10"};
    QTest::newRow("20 into ajans")
        << en << typed(ajans, "20") << ajans
        << Texts{"100.00", "125.00", "25.00", "20", "145.00", "26.10", "171.10"};
    QTest::newRow("145 into toplam")
        << en << typed(toplam, "145") << toplam
        << Texts{"100.00", "125.00", "25.00", "20.00", "145", "26.10", "171.10"};
    QTest::newRow("26.1 into kdv")
        << en << typed(kdv, "26.1") << kdv
        << Texts{"100.00", "125.00", "25.00", "20.00", "145.00", "26.1", "171.10"};
    QTest::newRow("171.1 into geneltoplam")
        << en << typed(geneltoplam, "171.1") << geneltoplam
        << Texts{"100.00", "125.00", "25.00", "20.00", "145.00", "26.10", "171.1"};
    QTest::newRow("500 into brut")
        << en << typed(brut, "500") << brut
        << Texts{"400.00", "500", "100.00", "80.00", "580.00", "104.40", "684.40"};
    QTest::newRow("100 into kdv keeps the typed vat")
        << en << typed(kdv, "100") << kdv
        << Texts{"383.14", "478.93", "95.79", "76.63", "555.56", "100", "655.56"};
    QTest::newRow("0.17 into net works on rounded texts")
        << en << typed(net, "0.17") << net
        << Texts{"0.17", ".21", ".04", ".03", ".24", ".04", ".28"};
    QTest::newRow("0.1 into net rounds 0.125 up")
        << en << typed(net, "0.1") << net << Texts{"0.1", ".13", ".03", ".02", ".15", ".03", ".18"};
    QTest::newRow("12.5 into net")
        << en << typed(net, "12.5") << net
        << Texts{"12.5", "15.63", "3.13", "2.50", "18.13", "3.26", "21.39"};
    QTest::newRow("5 into ajans") << en << typed(ajans, "5") << ajans
                                  << Texts{"25.00", "31.25", "6.25", "5", "36.25", "6.53", "42.78"};
    QTest::newRow("0 into net") << en << typed(net, "0") << net
                                << Texts{"0", ".00", ".00", ".00", ".00", ".00", ".00"};
    QTest::newRow("net deleted after 100 keeps what it cannot derive")
        << en << with(kHundred, net, "") << net << with(kHundred, net, "");
    QTest::newRow("kdv deleted after 100 derives from the subtotal")
        << en << with(kHundred, kdv, "") << kdv
        << Texts{"100.00", "125.00", "25.00", "20.00", "145.00", "", "171.10"};
    QTest::newRow("release in brut after 100 into kdv derives again")
        << en << Texts{"383.14", "478.93", "95.79", "76.63", "555.56", "100", "655.56"} << brut
        << Texts{"383.14", "478.93", "95.79", "76.63", "555.56", "100.00", "655.56"};
    QTest::newRow("release in brut after 12.5 into net formats net")
        << en << Texts{"12.5", "15.63", "3.13", "2.50", "18.13", "3.26", "21.39"} << brut
        << Texts{"12.50", "15.63", "3.13", "2.50", "18.13", "3.26", "21.39"};
    QTest::newRow("letters in the edited box write nothing that needs them")
        << en << with(kHundred, net, "abc") << net << with(kHundred, net, "abc");
    QTest::newRow("lone full stop is the first release of .5")
        << en << typed(net, ".") << net << typed(net, ".");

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

    const auto tr = true;
    QTest::newRow("turkish 100 into net")
        << tr << typed(net, "100") << net
        << Texts{"100", "125,00", "25,00", "20,00", "145,00", "26,10", "171,10"};
    QTest::newRow("turkish 1 into net")
        << tr << typed(net, "1") << net << Texts{"1", "1,25", ",25", ",20", "1,45", ",26", "1,71"};
    QTest::newRow("turkish 1.000 into net is a thousand")
        << tr << typed(net, "1.000") << net
        << Texts{"1.000", "1.250,00", "250,00", "200,00", "1.450,00", "261,00", "1.711,00"};
    QTest::newRow("turkish 12.5 into net does not read")
        << tr << typed(net, "12.5") << net << typed(net, "12.5");
}

void TestRecalculate::chains()
{
    QFETCH(bool, isTurkish);
    QFETCH(Texts, before);
    QFETCH(FeeField, edited);
    QFETCH(Texts, after);

    MemorySheet sheet(before);
    fee::Recalculate(edited, sheet, isTurkish ? turkish : english);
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
    fee::Recalculate(edited, sheet, english);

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
    fee::Recalculate(FeeField::net, sheet, english);
    QCOMPARE(sheet.GetText(FeeField::brut), std::string("3,388,965,764,480.57"));
}

QTEST_APPLESS_MAIN(TestRecalculate)
#include "tst_recalculate.moc"
