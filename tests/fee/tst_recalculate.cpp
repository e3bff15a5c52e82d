/*
 * Runs fee::Recalculate on an in-memory sheet of seven texts and compares every text afterwards
 * with an expected sheet. The data slots build each starting sheet and name the edited field, and
 * the test slots load the sheet, recalculate once and read the result. Expected texts run in the
 * order net, brut, stopaj, ajans, toplam, kdv, geneltoplam. The edited field keeps its text as
 * typed, while derived fields are written with grouping and two decimals. A step whose input does
 * not read leaves its old text standing, and later steps work from that text.
 */
#include "fee/Recalculate.h"

#include "MemorySheet.h"
#include "SheetCases.h"

#include <QTest>

#include <algorithm>
#include <string>

using fee::FeeField;
using fee::NumberSeparators;
using testing::kEnglish;
using testing::kTurkish;
using testing::MemorySheet;
using testing::with;
using Texts = testing::SheetTexts;

// Lets a FeeField travel through the test table, where addColumn and QFETCH handle values by meta
// type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(fee::FeeField)

namespace {

// Value-initialised, so every text is empty. Rows built on it show that a chain needs nothing but
// the edited field.
const Texts kEmpty{};
// The sheet after typing 100 into net.
const Texts kHundred = testing::sheetCase("100 into net").after;

// A sheet where only `field` holds `text`, as after typing into an empty sheet.
Texts typed(FeeField field, const std::string &text)
{
    return with(kEmpty, field, text);
}

// Joins the sheet into one line, so that a failed QCOMPARE prints both sheets whole. The sheet for
// 100 in net reads 100 | 125.00 | 25.00 | 20.00 | 145.00 | 26.10 | 171.10.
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
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there. Renaming one of a pair means renaming the other.
    void chains_data();
    void chains();
    void writesEveryOtherFieldOnce_data();
    void writesEveryOtherFieldOnce();
    void quotientsStayQuotients();
};

void TestRecalculate::chains_data()
{
    // The names and types here must match the QFETCH lines in chains(), and each row must stream
    // its values in this column order.
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<Texts>("before");
    QTest::addColumn<FeeField>("edited");
    QTest::addColumn<Texts>("after");

    // The shared cases start from an empty sheet holding just the typed text, so their expected
    // sheets cannot depend on leftovers.
    for (const testing::SheetCase &sheet : testing::sheetCases()) {
        QTest::newRow(sheet.name) << sheet.separators << typed(sheet.field, sheet.typed)
                                  << sheet.field << sheet.after;
    }

    using enum FeeField;
    const NumberSeparators en = kEnglish;
    // Without net, the steps that need it write nothing. Toplam still reads 145.00, so the steps
    // after it give 26.10 and 171.10 again and no text changes.
    QTest::newRow("net deleted after 100 keeps what it cannot derive")
        << en << with(kHundred, net, "") << net << with(kHundred, net, "");
    // An empty kdv gives no new toplam, but the old 145.00 still divides by 1.45. Net is therefore
    // rewritten, from 100 to 100.00, and geneltoplam keeps 171.10 because its sum lacks kdv.
    QTest::newRow("kdv deleted after 100 derives from the subtotal")
        << en << with(kHundred, kdv, "") << kdv
        << Texts{"100.00", "125.00", "25.00", "20.00", "145.00", "", "171.10"};
    // Brut is edited without changing its text: 478.93 x 0.8 is 383.144, shown as 383.14, and the
    // chain ends at 555.56 x 0.18, which shows 100.00. The typed kdv is now a derived field and
    // loses its typed form.
    QTest::newRow("an edit of brut after 100 into kdv derives again")
        << en << testing::sheetCase("100 into kdv keeps the typed vat").after << brut
        << Texts{"383.14", "478.93", "95.79", "76.63", "555.56", "100.00", "655.56"};
    // Brut holds 15.63, rounded from 15.625. Going back, 15.63 x 0.8 is 12.504, so net shows 12.50
    // in place of the typed 12.5.
    QTest::newRow("an edit of brut after 12.5 into net formats net")
        << en << testing::sheetCase("12.5 into net").after << brut
        << Texts{"12.50", "15.63", "3.13", "2.50", "18.13", "3.26", "21.39"};
    QTest::newRow("letters in the edited box write nothing that needs them")
        << en << with(kHundred, net, "abc") << net << with(kHundred, net, "abc");
    // A lone separator is no amount yet, so the other six boxes stay empty and the typed key is
    // left alone.
    QTest::newRow("lone full stop is the first key of .5")
        << en << typed(net, ".") << net << typed(net, ".");

    // Each of these sheets tells a step from a shortcut that agrees with it
    // on the sheets above: stopaj as net x 0.25, kdv as geneltoplam - toplam,
    // geneltoplam as toplam x 1.18, ajans as brut x 0.16.
    QTest::newRow("0.125 into net takes stopaj from the shown brut")
        << en << typed(net, "0.125") << net
        << Texts{"0.125", ".16", ".04", ".03", ".20", ".04", ".24"};
    // Here 0.10 / 1.18 shows .08, and .08 x 0.18 is .0144, shown as .01. Subtracting .08 from 0.10
    // would show .02.
    QTest::newRow("0.10 into geneltoplam takes kdv from the subtotal")
        << en << typed(geneltoplam, "0.10") << geneltoplam
        << Texts{".06", ".08", ".02", ".01", ".08", ".01", "0.10"};
    // Toplam shows 881.47, and adding 158.665 gives 1040.135, shown as 1,040.14. Multiplying
    // 881.47 by 1.18 gives 1040.1346, which would show 1,040.13.
    QTest::newRow("158.665 into kdv adds the typed vat to the subtotal")
        << en << typed(kdv, "158.665") << kdv
        << Texts{"607.91", "759.89", "151.98", "121.58", "881.47", "158.665", "1,040.14"};
    QTest::newRow("a large brut takes ajans from the shown net")
        << en << typed(brut, "668000000000.03") << brut
        << Texts{"534,400,000,000.02", "668000000000.03",    "133,600,000,000.01",
                 "106,880,000,000.00", "774,880,000,000.03", "139,478,400,000.01",
                 "914,358,400,000.04"};

    // Net is 1.3e308, which makes brut 1.625e308, stopaj 3.25e307 and ajans 2.6e307. Each fits a
    // double, but their sum of net, stopaj and ajans, 1.885e308, is past the largest one, about
    // 1.797e308.
    const std::string hugeNet = "13" + std::string(307, '0');
    const std::string hugeBrut = "1625" + std::string(305, '0');
    const std::string hugeStopaj = "325" + std::string(305, '0');
    const std::string hugeAjans = "26" + std::string(306, '0');
    auto grouped = [](std::string digits) {
        // Commas go in from the right, so an insertion never shifts a position still to come. The
        // index is signed because it may step below zero, and stopping at zero avoids a leading
        // comma when the length is a multiple of three.
        for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) {
            digits.insert(static_cast<std::size_t>(i), 1, ',');
        }
        return digits + ".00";
    };
    // The sum is not finite and has no text, so toplam keeps 145.00 from the sheet before. Kdv and
    // geneltoplam then follow from that old text.
    QTest::newRow("subtotal overflow leaves its text and the chain goes on")
        << en << with(kHundred, net, hugeNet) << net
        << Texts{hugeNet, grouped(hugeBrut), grouped(hugeStopaj), grouped(hugeAjans), "145.00",
                 "26.10", "171.10"};

    // Past 10^15 the sixteenth digit shows, so each of these sheets tells a
    // step from the same step with its operations in another order or with
    // the reciprocal constant (ajans / 0.2 for ajans x 5): each sheet gives
    // another text for every such variant of the steps its row names. The
    // texts come from an exact model of the program's arithmetic,
    // large-sheets.py beside this file, which makes these rows again.
    QTest::newRow("a large net takes ajans as net x 0.2 and sums (net + stopaj) + ajans")
        << en << typed(net, "480767190589921244") << net
        << Texts{"480767190589921244",         "600,958,988,237,401,000.00",
                 "120,191,797,647,480,000.00", "96,153,438,117,984,300.00",
                 "697,112,426,355,385,000.00", "125,480,236,743,969,000.00",
                 "822,592,663,099,354,000.00"};
    // Doubles of this size lie 4 apart, so the typed net is held as 26859738285477080. Divided by
    // 0.8 it gives a value ending in 348, shown as 300, whereas times 1.25 would end in 352 and
    // show 400.
    QTest::newRow("a large net takes brut as net / 0.8 and kdv as toplam x 0.18")
        << en << typed(net, "26859738285477082") << net
        << Texts{"26859738285477082",         "33,574,672,856,846,300.00",
                 "6,714,934,571,369,220.00",  "5,371,947,657,095,420.00",
                 "38,946,620,513,941,700.00", "7,010,391,692,509,500.00",
                 "45,957,012,206,451,200.00"};
    // The typed brut is held as 40642788302960128. Less the shown net, 32514230642368100, that
    // leaves 8128557660592028, which fifteen digits show as 8,128,557,660,592,030.00.
    QTest::newRow("a large brut sums (net + stopaj) + ajans and takes kdv as toplam x 0.18")
        << en << typed(brut, "40642788302960124") << brut
        << Texts{"32,514,230,642,368,100.00", "40642788302960124",
                 "8,128,557,660,592,030.00",  "6,502,846,128,473,620.00",
                 "47,145,634,431,433,700.00", "8,486,214,197,658,060.00",
                 "55,631,848,629,091,800.00"};
    QTest::newRow("a large brut takes net as brut x 0.8")
        << en << typed(brut, "42143692595583933") << brut
        << Texts{"33,714,954,076,467,200.00", "42143692595583933",
                 "8,428,738,519,116,740.00",  "6,742,990,815,293,440.00",
                 "48,886,683,410,877,400.00", "8,799,603,013,957,930.00",
                 "57,686,286,424,835,300.00"};
    QTest::newRow("a large stopaj keeps brut, the subtotal and kdv in the table's order")
        << en << typed(stopaj, "8989518998840748") << stopaj
        << Texts{"35,958,075,995,363,000.00", "44,947,594,994,203,700.00",
                 "8989518998840748",          "7,191,615,199,072,600.00",
                 "52,139,210,193,276,300.00", "9,385,057,834,789,730.00",
                 "61,524,268,028,066,000.00"};
    // Ajans x 5 lands on a double ending in 752, shown as 800. Ajans / 0.2 would end in 748 and
    // show 700.
    QTest::newRow("a large turkish ajans takes net as ajans x 5 and adds ajans last")
        << kTurkish << typed(ajans, "3889204675863750") << ajans
        << Texts{"19.446.023.379.318.800,00", "24.307.529.224.148.500,00",
                 "4.861.505.844.829.700,00",  "3889204675863750",
                 "28.196.733.900.012.200,00", "5.075.412.102.002.200,00",
                 "33.272.146.002.014.400,00"};
    QTest::newRow("a large ajans keeps brut, the subtotal and kdv in the table's order")
        << en << typed(ajans, "5001609197327953") << ajans
        << Texts{"25,008,045,986,639,800.00", "31,260,057,483,299,700.00",
                 "6,252,011,496,659,900.00",  "5001609197327953",
                 "36,261,666,680,627,700.00", "6,527,100,002,512,980.00",
                 "42,788,766,683,140,700.00"};
    QTest::newRow("a large toplam takes brut as net / 0.8 and kdv as toplam x 0.18")
        << en << typed(toplam, "27855982939364365") << toplam
        << Texts{"19,211,022,716,803,000.00", "24,013,778,396,003,700.00",
                 "4,802,755,679,200,700.00",  "3,842,204,543,360,600.00",
                 "27855982939364365",         "5,014,076,929,085,580.00",
                 "32,870,059,868,449,900.00"};
    QTest::newRow("a large toplam takes net as toplam / 1.45")
        << en << typed(toplam, "42531206427801615") << toplam
        << Texts{"29,331,866,501,932,100.00", "36,664,833,127,415,100.00",
                 "7,332,966,625,483,000.00",  "5,866,373,300,386,420.00",
                 "42531206427801615",         "7,655,617,157,004,290.00",
                 "50,186,823,584,805,900.00"};
    // Three divisions follow one another, each from the text shown before it: kdv / 0.18 gives
    // toplam, toplam / 1.45 gives net and net / 0.8 gives brut.
    QTest::newRow("a large turkish kdv takes toplam, net and brut as the table's quotients")
        << kTurkish << typed(kdv, "935599980683709973") << kdv
        << Texts{"3.584.674.255.493.140.000,00", "4.480.842.819.366.420.000,00",
                 "896.168.563.873.280.000,00",   "716.934.851.098.628.000,00",
                 "5.197.777.670.465.060.000,00", "935599980683709973",
                 "6.133.377.651.148.770.000,00"};
    QTest::newRow("a large geneltoplam keeps toplam, brut and kdv in the table's order")
        << en << typed(geneltoplam, "47311137454709768") << geneltoplam
        << Texts{"27,651,161,574,932,600.00", "34,563,951,968,665,700.00",
                 "6,912,790,393,733,100.00",  "5,530,232,314,986,520.00",
                 "40,094,184,283,652,300.00", "7,216,953,171,057,410.00",
                 "47311137454709768"};
    QTest::newRow("a large geneltoplam takes net as toplam / 1.45")
        << en << typed(geneltoplam, "605128291876852417") << geneltoplam
        << Texts{"353,669,369,887,114,000.00", "442,086,712,358,892,000.00",
                 "88,417,342,471,778,000.00",  "70,733,873,977,422,800.00",
                 "512,820,586,336,316,000.00", "92,307,705,540,536,900.00",
                 "605128291876852417"};

    // The full stop groups thousands in this locale, and a single digit after it makes no group.
    // The text must be refused, not taken as 125.
    QTest::newRow("turkish 12.5 into net does not read")
        << kTurkish << typed(net, "12.5") << net << typed(net, "12.5");

    // A sign comes only with a paste; the chains carry it through.
    const Texts one = testing::sheetCase("1 into net").after;
    QTest::newRow("a negative net derives a sheet of negative amounts")
        << en << with(one, net, "-100") << net
        << Texts{"-100", "-125.00", "-25.00", "-20.00", "-145.00", "-26.10", "-171.10"};
    // Here -26.1 / 0.18 is -145 and -145 / 1.45 is -100. The old positive texts must all be
    // replaced.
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

    // The sheet serves as both input and output, so it has to be filled before the call and read
    // after it.
    MemorySheet sheet(before);
    fee::Recalculate(edited, sheet, separators);
    QCOMPARE(describe(sheet.texts()), describe(after));
}

void TestRecalculate::writesEveryOtherFieldOnce_data()
{
    QTest::addColumn<FeeField>("edited");
    for (const FeeField field : fee::kAllFields) {
        // newRow takes a C string, so the name behind data() must end in a null character.
        QTest::newRow(fee::fieldName(field).data()) << field;
    }
}

void TestRecalculate::writesEveryOtherFieldOnce()
{
    QFETCH(FeeField, edited);
    // The amount 100 reads in any field, so no chain stops early for want of an input.
    MemorySheet sheet(with(kEmpty, edited, "100"));
    fee::Recalculate(edited, sheet, kEnglish);

    std::vector<FeeField> written = sheet.writes();
    // Fields are written in chain order, so they are sorted before comparing, which relies on
    // kAllFields being in ascending order. Sorting keeps duplicates, so a second write of a field
    // fails the test, as does a write to the edited one.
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
    // The exact quotient is 3388965764480.575, halfway between two cents, so the last bit decides
    // between .57 and .58.
    QCOMPARE(sheet.GetText(FeeField::brut), std::string("3,388,965,764,480.57"));
}

QTEST_APPLESS_MAIN(TestRecalculate)
#include "tst_recalculate.moc"
