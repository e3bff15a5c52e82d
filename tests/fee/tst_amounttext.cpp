/*
 * Checks the functions that write a double as an amount, read such a text back, extract an amount
 * from a paste and filter a typed key. The tables of fixed cases carry only a short locale name,
 * which separatorsNamed() and markersNamed() turn into separators and currency marks when the row
 * runs. Three further tests feed random input: two compare the functions with slow, plain
 * reference steps written here, and one sends values through writing and reading and back. The
 * random generators have fixed seeds, so a failure comes back on the next run of the same build.
 */
#include "fee/AmountText.h"

#include "Separators.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using fee::FilterAmountKey;
using fee::FormatAmount;
using fee::NumberSeparators;
using fee::PastedAmount;
using fee::ReadAmount;

namespace {

const NumberSeparators &english = testing::kEnglish;
const NumberSeparators &turkish = testing::kTurkish;

// Gives the separators, decimal first and group second, for a name used in the tables. A name
// without a branch here falls through to the English pair: "en" and "ie" rely on that, and so a
// misspelt name would quietly test English.
NumberSeparators separatorsNamed(const QByteArray &name)
{
    if (name == "tr") {
        return turkish;
    }
    if (name == "de") {
        return {",", "."};
    }
    if (name == "ar") {
        // The Arabic decimal and group separators, two bytes each in UTF-8.
        return {"\u066b", "\u066c"};
    }
    // One character more than a usual decimal separator: the longest amount grows from 415 to 416
    // characters, and a single key can type only half of it.
    if (name == "two-character") {
        return {",-", "."};
    }
    // The same pair as "de" and "es". The three names are kept apart because markersNamed() gives
    // them different currency marks.
    if (name == "br") {
        return {",", "."};
    }
    if (name == "fr") {
        // French groups with a narrow no-break space, three bytes in UTF-8.
        return {",", "\u202f"};
    }
    if (name == "sv") {
        // Swedish groups with a no-break space; its currency sign is letters.
        return {",", "\u00a0"};
    }
    if (name == "es") {
        // Argentine Spanish: a decimal comma, and the peso's sign is "$".
        return {",", "."};
    }
    // The code 0x16 is 22, the one the Ctrl+V rows of filterAmountKey_data() pass in, so here the
    // key and the group separator are the same character.
    if (name == "control-group") {
        // No locale's, but a control code must not pass as a separator.
        return {".", "\x16"};
    }
    if (name == "ungrouped") {
        // What a locale whose group separator is its decimal separator gets.
        return {".", ""};
    }
    return english;
}

// The currency marks the window hands in on each desktop: the locale's
// symbol and ISO code, and the lira's.
std::vector<std::string> markersNamed(const QByteArray &name)
{
    // The lira is this desktop's own currency, so its marks stand here once; the other lists add
    // "TL" and the lira sign after their own symbol and code.
    if (name == "tr") {
        return {"\u20ba", "TRY", "TL"};
    }
    if (name == "fr") {
        return {"\u20ac", "EUR", "TL", "\u20ba"};
    }
    if (name == "br") {
        // A symbol with a letter in it.
        return {"R$", "BRL", "TL", "\u20ba"};
    }
    // Equal marks but opposite separators: with the euro sign, 1.500 is fifteen hundred under "de"
    // and one and a half under "ie", and both readings have to be accepted on their own desktop.
    if (name == "de" || name == "ie") {
        return {"\u20ac", "EUR", "TL", "\u20ba"};
    }
    if (name == "sv") {
        // A symbol of letters only.
        return {"kr", "SEK", "TL", "\u20ba"};
    }
    // The peso shares its sign with the dollar, whose amounts are written the other way round; the
    // rows named "es" turn on that.
    if (name == "es") {
        return {"$", "ARS", "TL", "\u20ba"};
    }
    // Serves "en" and also "ar", whose rows are about separators and carry no mark.
    return {"$", "USD", "TL", "\u20ba"};
}

// Decodes UTF-8, so that a separator of two or three bytes becomes one character and a failed
// comparison prints readable text.
QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// FormatAmount as its documentation reads, in plain standard-library steps:
// the 15 significant digits std::to_chars gives, laid out as a decimal,
// rounded to the hundredths with halves away from zero, grouped by threes.
std::string plainFormatAmount(double value, const NumberSeparators &separators)
{
    // Must come first: std::to_chars would write "inf" or "nan", which have no exponent for the
    // steps below to find.
    if (!std::isfinite(value)) {
        return {};
    }
    // Room to spare: the longest text is 21 characters, one digit, the point, 14 digits and an
    // exponent such as e-324. The sign is taken off here and put back in the last step.
    char buffer[32];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 14)
                          .ptr;
    const std::string scientific(static_cast<const char *>(buffer), end); // d.dddddddddddddde±XX
    // Skips the point at index 1, which leaves 15 digits: 1250.5 is written 1.25050000000000e+03
    // and gives 125050000000000 with exponent 3. std::stoi accepts the exponent's plus sign and
    // leading zero.
    const std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));

    // The digits of value × 1000 as a whole number: the cents and one more.
    const int shift = exponent + 3 - 14;
    // The 15 digits taken as a whole number are the value times 10^(14 - exponent), so times 1000
    // needs `shift` more zeros, or that many digits cut off when it is negative. For 1250.5 the
    // shift is 3 + 3 - 14 = -8 and the first 7 digits remain, 1250500; for 1e15 it is 4 and four
    // zeros follow. From -15 down no digit is left, as the value is below a thousandth. Cutting
    // loses nothing, since the digit of the thousandths alone decides the rounding.
    std::string thousandths =
        shift >= 0     ? digits + std::string(static_cast<std::size_t>(shift), '0')
        : -shift >= 15 ? std::string("0")
                       : digits.substr(0, static_cast<std::size_t>(15 + shift));
    // A single digit of thousandths holds no whole cent, so the cents start at 0: 0.005 gives "5"
    // here, and the rounding below makes one cent of it.
    std::string cents =
        thousandths.size() > 1 ? thousandths.substr(0, thousandths.size() - 1) : "0";
    // Adds one cent on the text itself, so that no second rounding in binary comes in. For
    // 999999.995 the thousandths are 999999995 and the cents 99999999; the run of nines turns to
    // zeros, i reaches 0 and a 1 goes in front, giving 100000000, shown as 1,000,000.00.
    if (thousandths.back() >= '5') {
        std::size_t i = cents.size();
        while (i > 0 && cents[i - 1] == '9') {
            cents[--i] = '0';
        }
        if (i == 0) {
            cents.insert(cents.begin(), '1');
        } else {
            ++cents[i - 1];
        }
    }
    // When all digits are zeros the search returns npos, and std::min turns that into "erase the
    // whole text". The padding then guarantees three digits, one for the integer part and two for
    // the cents, so the subtractions of 2 below cannot wrap around.
    cents.erase(0, std::min(cents.find_first_not_of('0'), cents.size()));
    if (cents.size() < 3) {
        cents.insert(0, 3 - cents.size(), '0');
    }

    std::string integer = cents.substr(0, cents.size() - 2);
    // An amount below one is written without its integer zero: cents 050 become .50.
    if (integer == "0") {
        integer.clear();
    }
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A separator goes before a digit when the number of digits from it to the end is a
        // multiple of three. In 1234567 that holds at index 1, with six left, and at index 4, with
        // three left: 1,234,567.
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            grouped += separators.group;
        }
        grouped += integer[i];
    }
    // The sign depends on what is shown, not on the value alone: -0.001 has cents 000 and gives
    // .00, while -0.5 gives -.50.
    const bool shown = cents.find_first_not_of('0') != std::string::npos;
    return (std::signbit(value) && shown ? "-" : "") + grouped + separators.decimal +
           cents.substr(cents.size() - 2);
}

// ReadAmount as its documentation reads: the separators taken out of an
// accepted text and the rest read by std::from_chars.
double plainReadAmount(const std::string &text, const NumberSeparators &separators)
{
    // Collects the text in the form std::from_chars reads, with a full stop and no groups: the
    // Turkish 1.234,5 becomes 1234.5. The group separator must not be empty, because the loop
    // advances by its length; the locales that come here, en, tr and fr, have one.
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, separators.group.size(), separators.group) == 0) {
            i += separators.group.size();
        } else if (text.compare(i, separators.decimal.size(), separators.decimal) == 0) {
            plain += '.';
            i += separators.decimal.size();
        } else {
            plain += text[i++];
        }
    }
    double value = 0;
    // Blanks and a leading plus are not handled, as std::from_chars takes neither and
    // randomAmountText() writes neither. On a text it cannot read, the value would stay 0.
    std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    return value;
}

// A random amount text that ReadAmount accepts: a sign or none, up to
// fifteen integer digits grouped or not (not after a first group of zeros),
// and up to 22 decimals.
std::string randomAmountText(std::mt19937_64 &random, const NumberSeparators &separators)
{
    // Gives a number from 0 to n - 1, so below(16) yields up to 15 integer digits and below(23) up
    // to 22 decimals.
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const auto digit = [&below] { return static_cast<char>('0' + below(10)); };
    std::string integer(below(16), '0');
    std::generate(integer.begin(), integer.end(), digit);
    std::string fraction(below(23), '0');
    std::generate(fraction.begin(), fraction.end(), digit);
    // Without any digit the text would be empty, a lone sign or a lone separator, none of which is
    // an amount.
    if (integer.empty() && fraction.empty()) {
        integer = "0";
    }
    std::string text = below(3) == 0 ? "-" : "";
    // Thousands after a first group of zeros are no amount.
    const std::size_t firstGroup = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
    // The integer part may be grouped only if its first group has a digit other than zero. 001234
    // may become 001,234, as its first such digit is at index 2, before the group's end at 3;
    // 000123 has it at index 3 and stays ungrouped. An empty or all-zero integer part finds none,
    // gets npos and stays ungrouped too.
    const bool grouped = below(2) == 0 && integer.find_first_not_of('0') < firstGroup;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (grouped && i > 0 && (integer.size() - i) % 3 == 0) {
            text += separators.group;
        }
        text += integer[i];
    }
    // Without decimals, half of the texts still end in the separator, such as "12.", which
    // ReadAmount has to accept because it occurs while typing.
    if (!fraction.empty() || below(2) == 0) {
        text += separators.decimal + fraction;
    }
    return text;
}

} // namespace

// A slot whose name ends in _data builds the table for the slot of the same name without that
// ending. QtTest runs the test once per row and reports a failure under the row's name, so a new
// case needs only a new row with a name that tells what it is about.
class TestAmountText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatAmount_data();
    void formatAmount();
    void readAmount_data();
    void readAmount();
    void readAmountFailure_data();
    void readAmountFailure();
    void longestAmountIsTheMostNegativeDouble_data();
    void longestAmountIsTheMostNegativeDouble();
    void pastedAmount_data();
    void pastedAmount();
    void formatAmountRoundsAsToChars_data();
    void formatAmountRoundsAsToChars();
    void readAmountAgreesWithFromChars_data();
    void readAmountAgreesWithFromChars();
    void roundTripOverAllMagnitudes_data();
    void roundTripOverAllMagnitudes();
    void filterAmountKey_data();
    void filterAmountKey();
};

void TestAmountText::formatAmount_data()
{
    // The locale's name must be wrapped in QByteArray in the rows: QtTest stores a bare string
    // literal as a QString, which suits the text column but does not match this one.
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero has no integer digit") << QByteArray("en") << 0.0 << ".00";
    QTest::newRow("a fifth has no integer digit") << QByteArray("en") << 0.2 << ".20";
    QTest::newRow("a half") << QByteArray("en") << 0.5 << ".50";
    QTest::newRow("one hundred") << QByteArray("en") << 100.0 << "100.00";
    QTest::newRow("twelve hundred and fifty is grouped")
        << QByteArray("en") << 1250.0 << "1,250.00";
    QTest::newRow("0.261 drops its integer zero") << QByteArray("en") << 0.261 << ".26";
    QTest::newRow("15.625 rounds half up") << QByteArray("en") << 15.625 << "15.63";
    // The product is worked out in doubles and may lie a last bit away from 6.525. Its 15-digit
    // form is 6.52500000000000 all the same, and the half goes up to 6.53.
    QTest::newRow("36.25 x 0.18 rounds on its 15-digit form")
        << QByteArray("en") << 36.25 * 0.18 << "6.53";
    // The nearest double to 1.005 is slightly less than it, so rounding the binary value itself to
    // hundredths would give 1.00. Going through 15 digits first restores 1.00500000000000 and with
    // it the half.
    QTest::newRow("1.005 lies below its half yet shows 1.01")
        << QByteArray("en") << 1.005 << "1.01";
    QTest::newRow("8.155 gives 8.16") << QByteArray("en") << 8.155 << "8.16";
    QTest::newRow("383.14 / 0.8 gives 478.93") << QByteArray("en") << 383.14 / 0.8 << "478.93";
    // An eighth is exact in binary, so this is a true tie: it goes away from zero to .13, where
    // rounding halves to even would give .12.
    QTest::newRow("0.125 gives .13") << QByteArray("en") << 0.125 << ".13";
    QTest::newRow("below half a cent is zero") << QByteArray("en") << 0.004999 << ".00";
    QTest::newRow("half a cent is one cent") << QByteArray("en") << 0.005 << ".01";
    QTest::newRow("the largest double below half a cent is half a cent at 15 digits")
        << QByteArray("en") << std::nextafter(0.005, 0.0) << ".01";
    QTest::newRow("tiny positive is zero") << QByteArray("en") << 1e-300 << ".00";
    QTest::newRow("carry through every digit") << QByteArray("en") << 999999.995 << "1,000,000.00";
    // The 15 digits are 12345678901234.6, so the hundredths come out as 60 although the value was
    // entered with 56.
    QTest::newRow("fifteen digits then rounding of the 16th")
        << QByteArray("en") << 12345678901234.56 << "12,345,678,901,234.60";
    // The value is exact in binary, so the first rounding, to 15 digits, meets a true tie and goes
    // to the even 344. Only the second rounding, to hundredths, takes halves away from zero, and
    // by then no fraction is left. The next row goes from 345.5 to 346 by the same rule.
    QTest::newRow("a tie at the sixteenth digit keeps an even fifteenth")
        << QByteArray("en") << 123456789012344.5 << "123,456,789,012,344.00";
    QTest::newRow("a tie at the sixteenth digit rounds an odd fifteenth up")
        << QByteArray("en") << 123456789012345.5 << "123,456,789,012,346.00";
    QTest::newRow("just below ten to the fifteen carries into a sixteenth digit")
        << QByteArray("en") << 999999999999999.9 << "1,000,000,000,000,000.00";
    QTest::newRow("a tenth of a cent is no cent") << QByteArray("en") << 0.001 << ".00";
    QTest::newRow("groups of three all the way up")
        << QByteArray("en") << 123456789012.0 << "123,456,789,012.00";
    QTest::newRow("ten to the fifteen overflows the pattern")
        << QByteArray("en") << 1e15 << "1,000,000,000,000,000.00";
    QTest::newRow("1e20 from decimal digits, not a machine integer")
        << QByteArray("en") << 1e20 << "100,000,000,000,000,000,000.00";
    // The double nearest to 1e300 is not exactly that power of ten; the zeros show that digits
    // past the fifteenth are written as 0 and not taken from the binary value.
    QTest::newRow("1e300 is written whole")
        << QByteArray("en") << 1e300
        << QString(QStringLiteral("1") + QStringLiteral(",000").repeated(100) +
                   QStringLiteral(".00"));
    QTest::newRow("negative amount") << QByteArray("en") << -1250.5 << "-1,250.50";
    QTest::newRow("negative below one puts the sign before the separator")
        << QByteArray("en") << -0.5 << "-.50";
    QTest::newRow("negative that rounds to zero shows no sign")
        << QByteArray("en") << -0.001 << ".00";
    QTest::newRow("negative zero shows no sign") << QByteArray("en") << -0.0 << ".00";
    QTest::newRow("infinity has no text")
        << QByteArray("en") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("nan has no text")
        << QByteArray("en") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("turkish twelve hundred and fifty") << QByteArray("tr") << 1250.0 << "1.250,00";
    QTest::newRow("turkish 0.261") << QByteArray("tr") << 0.261 << ",26";
    QTest::newRow("turkish millions") << QByteArray("tr") << 1234567.891 << "1.234.567,89";
    QTest::newRow("french groups with a multi-byte separator")
        << QByteArray("fr") << 1234567.0 << QStringLiteral("1\u202f234\u202f567,00");
    QTest::newRow("no group separator writes the digits ungrouped")
        << QByteArray("ungrouped") << 1234567.5 << "1234567.50";
}

void TestAmountText::formatAmount()
{
    QFETCH(QByteArray, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(qs(FormatAmount(value, separatorsNamed(locale))), text);
}

void TestAmountText::readAmount_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("plain integer") << QByteArray("en") << "100" << 100.0;
    QTest::newRow("zero written by the formatter") << QByteArray("en") << ".00" << 0.0;
    QTest::newRow("missing integer part") << QByteArray("en") << ".25" << 0.25;
    QTest::newRow("grouped thousands") << QByteArray("en") << "1,711.00" << 1711.0;
    QTest::newRow("grouped millions") << QByteArray("en") << "1,450,000.00" << 1450000.0;
    QTest::newRow("decimal with the full stop") << QByteArray("en") << "12.5" << 12.5;
    QTest::newRow("trailing separator while typing") << QByteArray("en") << "12." << 12.0;
    QTest::newRow("surrounding blanks") << QByteArray("en") << "  42.5\t" << 42.5;
    // Carriage return and line feed count as blanks at the end of a text; a line break between
    // digits is refused in readAmountFailure_data().
    QTest::newRow("a spreadsheet cell's line break") << QByteArray("tr") << "1.234,56\r\n"
                                                     << 1234.56;
    QTest::newRow("no-break spaces around")
        << QByteArray("en") << QStringLiteral("\u00a012.5\u202f") << 12.5;
    QTest::newRow("leading plus") << QByteArray("en") << "+7" << 7.0;
    QTest::newRow("leading minus") << QByteArray("en") << "-1,250.50" << -1250.5;
    QTest::newRow("negative below one") << QByteArray("en") << "-.50" << -0.5;
    QTest::newRow("leading zeros") << QByteArray("en") << "007" << 7.0;
    QTest::newRow("many decimals") << QByteArray("en") << "0.123456789" << 0.123456789;
    // The digits 123456789012345 and the divisor 10^22 are both exact as doubles, so a single
    // division gives the nearest double. 22 is the last power of ten for which that holds.
    QTest::newRow("fifteen digits over twenty-two decimals")
        << QByteArray("en") << "0.0000000123456789012345" << 1.23456789012345e-8;
    // One decimal more than the previous row: 10^23 has no exact double, so dividing by it could
    // round twice.
    QTest::newRow("twenty-three decimals are a tiny amount, not infinity")
        << QByteArray("en") << "0.00000000000000000000001" << 1e-23;
    // Without the point the digits are 9229860884559415, an odd number above 2^53 =
    // 9007199254740992. It has no exact double, so reading it as a whole number and dividing by
    // 1000 would round once too often.
    QTest::newRow("sixteen digits past 2^53 are rounded once")
        << QByteArray("en") << "9229860884559.415" << 9229860884559.415;
    QTest::newRow("sixteen significant digits")
        << QByteArray("en") << "12,345,678,901,234.56" << 12345678901234.56;
    // Too small for a double and still an amount, namely zero. Too large a number is treated
    // differently: the rows past the double range in readAmountFailure_data() are refused.
    QTest::newRow("beyond a cent reads as zero")
        << QByteArray("en") << QString(QStringLiteral("0.") + QString(400, u'0') + u'1') << 0.0;
    QTest::newRow("1e300 written whole reads back")
        << QByteArray("en")
        << QString(QStringLiteral("1") + QStringLiteral(",000").repeated(100) +
                   QStringLiteral(".00"))
        << 1e300;
    QTest::newRow("turkish grouped") << QByteArray("tr") << "1.250,00" << 1250.0;
    QTest::newRow("turkish missing integer part") << QByteArray("tr") << ",26" << 0.26;
    // The full stop is read by its place in the locale: this is 1250 here, while 12.5 is refused
    // in Turkish instead of being read as 125.
    QTest::newRow("turkish full stop groups thousands") << QByteArray("tr") << "1.250" << 1250.0;
    QTest::newRow("turkish quarter with a zero integer part")
        << QByteArray("tr") << "0,250" << 0.25;
    QTest::newRow("english quarter with a zero integer part")
        << QByteArray("en") << "0.250" << 0.25;
    // A zero may open a first group that has another digit, as in 01. A first group of zeros
    // alone, as in 0,250, is refused, because it may well be a quarter typed with the wrong
    // separator.
    QTest::newRow("a leading zero before a first group that is not zeros")
        << QByteArray("en") << "01,250" << 1250.0;
    QTest::newRow("french multi-byte group")
        << QByteArray("fr") << QStringLiteral("1\u202f234,5") << 1234.5;
    QTest::newRow("no group separator reads the digits whole")
        << QByteArray("ungrouped") << "1234567.5" << 1234567.5;

    // Texts a paste can bring, which the key filter never sees.
    QTest::newRow("a leading plus inside blanks") << QByteArray("en") << "  +100 " << 100.0;
    QTest::newRow("grouped thousands without decimals") << QByteArray("en") << "1,000" << 1000.0;
    QTest::newRow("a negative decimal") << QByteArray("en") << "-26.1" << -26.1;
    QTest::newRow("turkish decimal comma") << QByteArray("tr") << "12,5" << 12.5;
}

void TestAmountText::readAmount()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> read = ReadAmount(text.toStdString(), separatorsNamed(locale));
    // QVERIFY leaves the test on failure, so the optional is not read below when it is empty.
    QVERIFY(read.has_value());
    // Bit for bit: QCOMPARE forgives doubles their last bits, which show in the cents.
    QVERIFY2(std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(value),
             qPrintable(QString::number(*read, 'g', 17) + QStringLiteral(" is not ") +
                        QString::number(value, 'g', 17)));
}

void TestAmountText::readAmountFailure_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty text") << QByteArray("en") << "";
    QTest::newRow("only blanks") << QByteArray("en") << "   ";
    QTest::newRow("lone decimal separator") << QByteArray("en") << ".";
    QTest::newRow("lone sign") << QByteArray("en") << "-";
    QTest::newRow("letters") << QByteArray("en") << "abc";
    QTest::newRow("trailing rubbish") << QByteArray("en") << "12abc";
    QTest::newRow("two decimal separators") << QByteArray("en") << "1.2.3";
    QTest::newRow("two signs") << QByteArray("en") << "--5";
    QTest::newRow("exponent") << QByteArray("en") << "1e5";
    QTest::newRow("hex") << QByteArray("en") << "0x1A";
    // std::from_chars accepts "inf" and "nan" even in its fixed format, so these two rows fail if
    // a text reaches it without its characters having been checked.
    QTest::newRow("inf") << QByteArray("en") << "inf";
    QTest::newRow("nan") << QByteArray("en") << "nan";
    // After a separator a group needs exactly three digits; this row and the three after it break
    // that with two, with four, and with four before and between separators.
    QTest::newRow("group of two") << QByteArray("en") << "1,25";
    QTest::newRow("group of four") << QByteArray("en") << "1,2345";
    QTest::newRow("leading group of four") << QByteArray("en") << "1234,567";
    QTest::newRow("middle group of four") << QByteArray("en") << "1,2345,678";
    QTest::newRow("no group separator takes no comma for one")
        << QByteArray("ungrouped") << "1,234.5";
    QTest::newRow("group separator first") << QByteArray("en") << ",250";
    QTest::newRow("group after the decimal separator") << QByteArray("en") << "1.250,000";
    QTest::newRow("blank inside the number") << QByteArray("en") << "12 5";
    QTest::newRow("two lines") << QByteArray("tr") << "1.234,56\n7";
    QTest::newRow("a currency sign, which only a paste drops")
        << QByteArray("en") << QStringLiteral("$12");
    QTest::newRow("arabic-indic digits") << QByteArray("en") << QStringLiteral("\u0661\u0662");
    QTest::newRow("right-to-left mark") << QByteArray("en") << QStringLiteral("\u200f12");
    // With 401 characters the text is still within the 415 an English amount may have, so it is
    // the size of the number that gets it refused, not the length of the text.
    QTest::newRow("past the double range")
        << QByteArray("en") << QString(QStringLiteral("1") + QString(400, u'0'));
    QTest::newRow("turkish 12.5 is not 125") << QByteArray("tr") << "12.5";
    QTest::newRow("turkish comma in english") << QByteArray("en") << "12,5";
    QTest::newRow("turkish lone comma") << QByteArray("tr") << ",";
    QTest::newRow("turkish thousands after a zero integer part, typed for a quarter")
        << QByteArray("tr") << "0.250";
    QTest::newRow("turkish thousands after two zeros") << QByteArray("tr") << "00.100";
    QTest::newRow("english thousands after a zero integer part") << QByteArray("en") << "0,100";
    QTest::newRow("english thousands after two zeros") << QByteArray("en") << "00,100";
    QTest::newRow("negative thousands after a zero integer part")
        << QByteArray("en") << "-0,250.00";
    QTest::newRow("zero grouped") << QByteArray("tr") << "0.000,00";

    // Texts a paste can bring, which the key filter never sees.
    QTest::newRow("negative infinity spelled out") << QByteArray("en") << "-Infinity";
    // The largest double is about 1.8 x 10^308, so this is the first power of ten beyond it.
    QTest::newRow("ten to the 309, just past the double range")
        << QByteArray("en") << QString(QStringLiteral("1") + QString(309, u'0'));
    QTest::newRow("a zero-width space between the digits")
        << QByteArray("en") << QStringLiteral("1\u200b00");
    QTest::newRow("a byte order mark before the digits")
        << QByteArray("en") << QStringLiteral("\ufeff100");
    QTest::newRow("a no-break space where english groups with a comma")
        << QByteArray("en") << QStringLiteral("1\u00a0000");
    QTest::newRow("ascii digits mixed with arabic-indic ones")
        << QByteArray("en") << QStringLiteral("1\u0660\u0660");
}

void TestAmountText::readAmountFailure()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QCOMPARE(ReadAmount(text.toStdString(), separatorsNamed(locale)), std::nullopt);
}

void TestAmountText::longestAmountIsTheMostNegativeDouble_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("length");

    // The parts are a sign, 309 integer digits, 102 group separators between 103 groups, the
    // decimal separator and two decimals: 1 + 309 + 102 + 1 + 2 = 415. Without groups 313 remain.
    // Separators count as characters, so French with its three-byte ones has the same length as
    // English.
    QTest::newRow("english") << QByteArray("en") << 415;
    QTest::newRow("turkish") << QByteArray("tr") << 415;
    QTest::newRow("french, whose group separator is three bytes") << QByteArray("fr") << 415;
    QTest::newRow("arabic, two bytes a separator") << QByteArray("ar") << 415;
    QTest::newRow("a decimal separator of two characters") << QByteArray("two-character") << 416;
    QTest::newRow("no group separator") << QByteArray("ungrouped") << 313;
}

// No finite double has more integer digits than the largest, so a negative
// amount of 309 digits is as long as a text the sheet writes can be: it
// reads back, and the same amount one character longer (a blank before it,
// which a shorter text may have) does not.
void TestAmountText::longestAmountIsTheMostNegativeDouble()
{
    QFETCH(QByteArray, locale);
    QFETCH(int, length);
    const NumberSeparators separators = separatorsNamed(locale);
    // Counts code points; size() of the UTF-8 text would count a French group separator three
    // times.
    const auto characters = [](const std::string &text) { return qs(text).toUcs4().size(); };
    QCOMPARE(characters(FormatAmount(-std::numeric_limits<double>::max(), separators)), length);
    QCOMPARE(fee::LongestAmountLength(separators), static_cast<std::size_t>(length));
    // The text of the largest double itself cannot be read back: its 15 digits round up to
    // 1.79769313486232e308, which is past the double range. 1e308 has as many digits and survives
    // the trip, so it stands in for the reading half of the test.
    const std::string longest = FormatAmount(-1e308, separators);
    QCOMPARE(characters(longest), length);
    QVERIFY(ReadAmount(longest, separators).has_value());
    QVERIFY(!ReadAmount(" " + longest, separators).has_value());
}

void TestAmountText::pastedAmount_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("pasted");
    // The amount text the paste stands for; null where it stands for none.
    QTest::addColumn<QString>("amount");

    const auto tr = QByteArray("tr");
    const auto en = QByteArray("en");
    // A refusal is expected where the amount column holds QString(), a null string. An empty
    // literal would be a different thing there, as the test asks isNull().
    QTest::newRow("a spreadsheet cell with its line break")
        << tr << u"1.234,56\n"_qs << u"1.234,56"_qs;
    QTest::newRow("a spreadsheet cell with a windows line break")
        << tr << u"1.234,56\r\n"_qs << u"1.234,56"_qs;
    QTest::newRow("TL after the amount") << tr << u"1.234,56 TL"_qs << u"1.234,56"_qs;
    QTest::newRow("TL after the amount without a blank")
        << tr << u"1.234,56TL"_qs << u"1.234,56"_qs;
    QTest::newRow("TL before the amount") << tr << u"TL 1.234,56"_qs << u"1.234,56"_qs;
    QTest::newRow("the lira sign before the amount") << tr << u"₺1.234,56"_qs << u"1.234,56"_qs;
    QTest::newRow("the ISO code after the amount") << tr << u"1.234,56 TRY"_qs << u"1.234,56"_qs;
    QTest::newRow("a sign before the lira sign") << tr << u"-₺1.234,56"_qs << u"-1.234,56"_qs;
    // Blanks that group thousands are replaced by the locale's own separator, so the result is a
    // text ReadAmount takes on that desktop.
    QTest::newRow("no-break spaces group the thousands")
        << tr << u"1\u00a0234\u00a0567,89"_qs << u"1.234.567,89"_qs;
    QTest::newRow("a narrow no-break space groups the thousands")
        << tr << u"1\u202f234,56"_qs << u"1.234,56"_qs;
    QTest::newRow("no-break spaces around and TL after")
        << tr << u"\u00a01.234,56\u00a0TL\u202f"_qs << u"1.234,56"_qs;
    QTest::newRow("dollars in english") << en << u"$1,234.56"_qs << u"1,234.56"_qs;
    QTest::newRow("the ISO code in english") << en << u"1,234.56 USD"_qs << u"1,234.56"_qs;
    QTest::newRow("lira in english") << en << u"1,234.56 TL"_qs << u"1,234.56"_qs;
    QTest::newRow("a no-break space groups the thousands in english")
        << en << u"1\u00a0234.56"_qs << u"1,234.56"_qs;
    QTest::newRow("a no-break space stands for french's own narrow one")
        << QByteArray("fr") << u"1\u00a0234,56 €"_qs << u"1\u202f234,56"_qs;
    QTest::newRow("an amount is kept as it came") << en << u"1,000"_qs << u"1,000"_qs;
    // Marks made of letters alone match in any case, such as tl, try or KR. A symbol with another
    // character in it has to match exactly, so R$ is dropped but r$ is refused further down.
    QTest::newRow("TL in lower case") << tr << u"1.234,56 tl"_qs << u"1.234,56"_qs;
    QTest::newRow("the ISO code in lower case") << tr << u"1.234,56 try"_qs << u"1.234,56"_qs;
    QTest::newRow("TL in mixed case before the amount, after a sign")
        << tr << u"-Tl1.234,56"_qs << u"-1.234,56"_qs;
    QTest::newRow("the ISO code in lower case in english")
        << en << u"usd 1,234.56"_qs << u"1,234.56"_qs;
    QTest::newRow("a symbol with a letter in it, as it is")
        << QByteArray("br") << u"R$ 1.234,56"_qs << u"1.234,56"_qs;
    // A plain blank may also stand between two separate numbers, so it groups thousands only if
    // decimals follow: 1 234,56 is accepted, while 100 200 and 1 234 are refused below.
    QTest::newRow("plain blanks group the thousands")
        << tr << u"1 234 567,89"_qs << u"1.234.567,89"_qs;
    QTest::newRow("a plain blank groups the thousands, TL after")
        << tr << u"1 234,56 TL"_qs << u"1.234,56"_qs;
    QTest::newRow("a plain blank groups the thousands in english")
        << en << u"1 234.56"_qs << u"1,234.56"_qs;
    // A no-break space does not usually separate two numbers, so here, unlike with a plain blank,
    // the groups need no decimals after them.
    QTest::newRow("a no-break space groups the thousands without decimals")
        << tr << u"100\u00a0200"_qs << u"100.200"_qs;
    QTest::newRow("a no-break space groups the thousands without decimals in english")
        << en << u"1\u00a0234 USD"_qs << u"1,234"_qs;
    QTest::newRow("a zero integer part and decimals, one way only")
        << tr << u"0,250 TL"_qs << u"0,250"_qs;
    // A lira mark on an English desktop raises the question of whose separators apply. Here just
    // one reading is possible, because in the Turkish way a decimal comma could not be followed by
    // a grouping full stop.
    QTest::newRow("the lira written the english way reads as the english desktop does")
        << en << u"₺1,500.00"_qs << u"1,500.00"_qs;
    QTest::newRow("lira without separators read the same both ways")
        << en << u"1500 TL"_qs << u"1500"_qs;
    // Read the Turkish way, 1.5 would have a group of one digit, which is no amount, so only one
    // and a half remains.
    QTest::newRow("lira with decimals only read the same both ways")
        << en << u"₺1.5"_qs << u"1.5"_qs;
    QTest::newRow("the lira sign on its own desktop") << tr << u"₺1.500"_qs << u"1.500"_qs;
    QTest::newRow("dollars written as the english desktop writes")
        << en << u"$1.500"_qs << u"1.500"_qs;
    QTest::newRow("without a mark the desktop's way holds") << en << u"1.500"_qs << u"1.500"_qs;
    QTest::newRow("without a mark the turkish desktop's way holds")
        << tr << u"1,500"_qs << u"1,500"_qs;
    QTest::newRow("the euro is written both ways: as the german desktop writes")
        << QByteArray("de") << u"1.500 €"_qs << u"1.500"_qs;
    QTest::newRow("the euro is written both ways: as the irish desktop writes")
        << QByteArray("ie") << u"€1.500"_qs << u"1.500"_qs;
    QTest::newRow("the lira with a no-break space read the same both ways")
        << QByteArray("fr") << u"₺1\u00a0500"_qs << u"1\u202f500"_qs;
    QTest::newRow("dollars on a desktop where the dollar sign is the peso's, one way only")
        << QByteArray("es") << u"$1.500,00"_qs << u"1.500,00"_qs;
    QTest::newRow("a symbol of letters in lower case")
        << QByteArray("sv") << u"12,50 kr"_qs << u"12,50"_qs;
    QTest::newRow("a symbol of letters in upper case")
        << QByteArray("sv") << u"12,50 KR"_qs << u"12,50"_qs;
    // The plain blank is replaced by the Swedish no-break space, which is why the expected text
    // differs from the pasted one by more than the dropped code.
    QTest::newRow("another ISO code in upper case")
        << QByteArray("sv") << u"SEK 1 234,50"_qs << u"1\u00a0234,50"_qs;
    QTest::newRow("another ISO code in lower case")
        << QByteArray("sv") << u"sek 12,50"_qs << u"12,50"_qs;

    QTest::newRow("two lines of amounts") << tr << u"1.234,56\n7,89"_qs << QString();
    QTest::newRow("words after the amount") << tr << u"1.234,56 elma"_qs << QString();
    // Only the marks handed in are dropped; the euro's code is not in the Turkish list and stays
    // as letters that spoil the amount.
    QTest::newRow("another currency's code") << tr << u"EUR 1.234,56"_qs << QString();
    QTest::newRow("a marker alone") << tr << u"TL"_qs << QString();
    // One mark is dropped, before or after the amount; a second one makes the text no amount, even
    // if both name the same currency.
    QTest::newRow("a marker at both ends") << tr << u"₺1.234,56 TL"_qs << QString();
    QTest::newRow("a no-break space where no group of three follows")
        << tr << u"12\u00a05"_qs << QString();
    // Arabic has its own group separator, so blanks are not taken for one there; the same text is
    // accepted for locales that group with a comma, a full stop or a space.
    QTest::newRow("a no-break space where it is no group separator")
        << QByteArray("ar") << u"1\u00a0234"_qs << QString();
    QTest::newRow("a zero-width space is no blank") << en << u"\u200b12"_qs << QString();
    QTest::newRow("a symbol with a letter in it, in another case")
        << QByteArray("br") << u"r$ 1.234,56"_qs << QString();
    QTest::newRow("a plain blank before a group of two") << tr << u"12 34,5"_qs << QString();
    QTest::newRow("a plain blank before a group of four") << tr << u"1 2345"_qs << QString();
    QTest::newRow("a plain blank before a lone digit") << tr << u"1 234 5"_qs << QString();
    QTest::newRow("a plain blank among the decimals") << tr << u"1.234,5 6"_qs << QString();
    QTest::newRow("two amounts side by side") << tr << u"12,50 3,40"_qs << QString();
    QTest::newRow("two amounts side by side in english") << en << u"12.50 3.40"_qs << QString();
    QTest::newRow("a plain blank where it is no group separator")
        << QByteArray("ar") << u"1 234"_qs << QString();

    // Two numbers a blank apart, or two ways of grouping in one text.
    QTest::newRow("two integers a plain blank apart") << tr << u"100 200"_qs << QString();
    QTest::newRow("two integers a plain blank apart in english")
        << en << u"100 200"_qs << QString();
    QTest::newRow("two integers, TL after") << tr << u"25 100 TL"_qs << QString();
    QTest::newRow("a plain blank before a group of three, no decimal part")
        << QByteArray("fr") << u"1 234"_qs << QString();
    QTest::newRow("a decimal separator with no digit after it") << tr << u"1 234,"_qs << QString();
    QTest::newRow("a zero, a blank and a number") << tr << u"0 100"_qs << QString();
    QTest::newRow("a zero first group before a no-break space")
        << tr << u"0\u00a0100,00"_qs << QString();
    // A blank and the locale's own separator in one text leave it open whether this is one number
    // or 1 and 234567, so mixed grouping is refused.
    QTest::newRow("a blank beside the turkish group separator")
        << tr << u"1 234.567"_qs << QString();
    QTest::newRow("a blank beside the english group separator")
        << en << u"1 234,567"_qs << QString();
    QTest::newRow("a no-break space beside the english group separator, USD after")
        << en << u"1\u00a0234,567 USD"_qs << QString();
    QTest::newRow("a zero first group beside a blank") << tr << u"0.123 456"_qs << QString();
    QTest::newRow("a zero first group beside a blank in english")
        << en << u"0,123 456"_qs << QString();
    QTest::newRow("a plain blank and a no-break space in one text")
        << tr << u"1 234\u00a0567,89"_qs << QString();
    QTest::newRow("thousands after a zero integer part") << tr << u"0.250\n"_qs << QString();
    QTest::newRow("thousands after a zero integer part in english")
        << en << u"0,100 USD"_qs << QString();

    // A mark whose currency is written the other way round from the desktop.
    QTest::newRow("the lira sign on an english desktop, fifteen hundred or one and a half")
        << en << u"₺1.500"_qs << QString();
    QTest::newRow("TL on an english desktop, fifteen hundred or one and a half")
        << en << u"1.500 TL"_qs << QString();
    QTest::newRow("TL in lower case on an english desktop") << en << u"1.500 tl"_qs << QString();
    QTest::newRow("the lira sign on an english desktop, one and a half or fifteen hundred")
        << en << u"₺1,500"_qs << QString();
    QTest::newRow("dollars on a desktop where the dollar sign is the peso's")
        << QByteArray("es") << u"$1.500"_qs << QString();
}

void TestAmountText::pastedAmount()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, pasted);
    QFETCH(QString, amount);
    // The result is again a text in the locale's own writing, not a number, so the comparison also
    // covers its separators.
    const std::optional<std::string> read =
        PastedAmount(pasted.toStdString(), separatorsNamed(locale), markersNamed(locale));
    // Compares whether there is a result before comparing the result. Past this line a value in
    // `read` means the row expects one.
    QCOMPARE(read.has_value(), !amount.isNull());
    if (read) {
        QCOMPARE(qs(*read), amount);
    }
}

void TestAmountText::formatAmountRoundsAsToChars_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("english") << QByteArray("en");
    QTest::newRow("turkish") << QByteArray("tr");
}

// The fast path against the plain steps, over every magnitude and over the
// amounts a sheet holds, where the halves of a cent lie: a whole number of
// tenths of a cent, with and without a last-bit nudge either way.
void TestAmountText::formatAmountRoundsAsToChars()
{
    QFETCH(QByteArray, locale);
    const NumberSeparators separators = separatorsNamed(locale);
    std::mt19937_64 random(20240611);
    // Of every four rounds one takes raw bits, one a scaled whole number and two an amount near
    // the half cents.
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        switch (i % 4) {
        case 0:
            // Any bit pattern can turn up, including infinities, NaNs and subnormal numbers, for
            // which both sides have to agree as well.
            value = std::bit_cast<double>(random());
            break;
        case 1:
            // Shifting by 11 leaves 53 bits, as many as a double holds exactly. The scale runs
            // from 2^-63 to 2^16, so the values stay below 2^69 and many of them lie in the range
            // of real amounts, which raw bits seldom hit.
            value = std::ldexp(static_cast<double>(random() >> 11),
                               static_cast<int>(random() % 80) - 63);
            break;
        default: {
            // A whole number below 10^18 is divided by 10^3 to 10^6, so the amounts stay around
            // 10^15 or below. With 10^3, one in ten small amounts ends in a 5 at the thousandths,
            // exactly where the rounding has to decide.
            const auto thousandths = static_cast<double>(random() % 1000000000000000000);
            value = thousandths / std::pow(10.0, static_cast<double>(3 + random() % 4));
            const int nudge = static_cast<int>(random() % 3) - 1;
            // The check for zero is needed, as 0 times infinity is NaN and std::nextafter() would
            // then return NaN. With -1 or 1 the product is the infinity to step towards.
            if (nudge != 0) {
                value = std::nextafter(value, nudge * std::numeric_limits<double>::infinity());
            }
            if (random() % 2 == 0) {
                value = -value;
            }
            break;
        }
        }
        const std::string expected = plainFormatAmount(value, separators);
        const std::string written = FormatAmount(value, separators);
        if (written != expected) {
            // The shortest form std::to_chars gives identifies the double exactly, which the
            // formatted amounts do not. It writes no terminator, so the last byte of the buffer is
            // kept free for one.
            char bits[32];
            *std::to_chars(bits, bits + sizeof bits - 1, value).ptr = '\0';
            QFAIL(qPrintable(QStringLiteral("%1: %2, not %3")
                                 .arg(QString::fromLatin1(bits), qs(written), qs(expected))));
        }
    }
}

void TestAmountText::readAmountAgreesWithFromChars_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("english") << QByteArray("en");
    QTest::newRow("turkish") << QByteArray("tr");
    // French is included for its group separator of three bytes, which a reader that steps by
    // single bytes would trip over.
    QTest::newRow("french") << QByteArray("fr");
}

// The exact quotient against std::from_chars, bit for bit, on texts of up
// to fifteen significant digits and 22 decimals (and a few more, which take
// the plain path).
void TestAmountText::readAmountAgreesWithFromChars()
{
    QFETCH(QByteArray, locale);
    const NumberSeparators separators = separatorsNamed(locale);
    std::mt19937_64 random(20240612);
    for (int i = 0; i < 200000; ++i) {
        const std::string text = randomAmountText(random, separators);
        const std::optional<double> read = ReadAmount(text, separators);
        // The failing text is the message, so that it can be copied straight into the fixed table
        // as a new row.
        QVERIFY2(read.has_value(), text.c_str());
        const double expected = plainReadAmount(text, separators);
        // Comparing bits also tells the two zeros apart: a text such as "-0" has to give negative
        // zero, as std::from_chars does, and == would not notice the difference.
        QVERIFY2(std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(expected),
                 text.c_str());
    }
}

void TestAmountText::roundTripOverAllMagnitudes_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("english") << QByteArray("en");
    QTest::newRow("turkish") << QByteArray("tr");
}

// Whatever the magnitude, the text written for a value reads back as the
// amount it shows: within half a cent (or the 15th digit) of the value, and
// writing that amount again gives the same text.
void TestAmountText::roundTripOverAllMagnitudes()
{
    QFETCH(QByteArray, locale);
    const NumberSeparators separators = separatorsNamed(locale);
    std::mt19937_64 random(20261221);
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread the exponents evenly, so about half of the values are smaller than a
        // cent and come out as .00, and the others reach up to hundreds of digits.
        const double value = std::bit_cast<double>(random());
        // Above 1e308 the rounding to 15 digits can carry a value past the largest double, and its
        // text could then not be read back. Infinities and NaNs have no text at all.
        if (!std::isfinite(value) || std::fabs(value) > 1e308) {
            continue;
        }
        const std::string text = FormatAmount(value, separators);
        const std::optional<double> read = ReadAmount(text, separators);
        QVERIFY2(read.has_value(), text.c_str());
        // Comes before the comparison with the value, because it is the stricter demand: the
        // amount shown may not drift when a sheet is read and written again.
        QCOMPARE(FormatAmount(*read, separators), text);
        // Half a cent covers the rounding to hundredths. Rounding to 15 digits is off by at most
        // 5e-15 of the value, and twice that leaves room for the rounding in reading; for 1e20 the
        // second part is a million, which the fixed half cent could not cover.
        const double tolerance = 0.005 + std::fabs(value) * 1e-14;
        QVERIFY2(std::fabs(*read - value) <= tolerance, text.c_str());
    }
}

void TestAmountText::filterAmountKey_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("kept");

    QTest::newRow("english full stop") << QByteArray("en") << 46 << true;
    QTest::newRow("turkish full stop, which groups there") << QByteArray("tr") << 46 << true;
    // The full stop passes although Arabic uses it neither for decimals nor for groups; the comma
    // a few rows further down gets no such exception.
    QTest::newRow("arabic full stop") << QByteArray("ar") << 46 << true;
    QTest::newRow("digit zero") << QByteArray("en") << 48 << true;
    QTest::newRow("digit five") << QByteArray("tr") << 53 << true;
    QTest::newRow("digit nine") << QByteArray("en") << 57 << true;
    QTest::newRow("backspace") << QByteArray("en") << 8 << true;
    QTest::newRow("turkish backspace") << QByteArray("tr") << 8 << true;
    QTest::newRow("turkish decimal comma") << QByteArray("tr") << 44 << true;
    QTest::newRow("german decimal comma") << QByteArray("de") << 44 << true;
    QTest::newRow("french decimal comma") << QByteArray("fr") << 44 << true;
    QTest::newRow("english comma, which groups thousands") << QByteArray("en") << 44 << true;
    QTest::newRow("arabic comma, which is no separator there") << QByteArray("ar") << 44 << false;
    QTest::newRow("arabic decimal separator") << QByteArray("ar") << 0x066B << true;
    QTest::newRow("arabic group separator") << QByteArray("ar") << 0x066C << true;
    QTest::newRow("arabic decimal separator in english") << QByteArray("en") << 0x066B << false;
    QTest::newRow("french group separator") << QByteArray("fr") << 0x202F << true;
    // The paste accepts this space in place of the narrow one, but a key has to be exactly the
    // locale's separator.
    QTest::newRow("french no-break space, which is no separator there")
        << QByteArray("fr") << 0x00A0 << false;
    // Being the locale's separator is not enough for a control code: if 22 passed, Ctrl+V would be
    // taken for a character of the amount.
    QTest::newRow("ctrl+v where a locale would group with its code")
        << QByteArray("control-group") << 22 << false;
    // A key brings one character, so it can never be the whole of this separator, and half of it
    // must not get into the text.
    QTest::newRow("two-character decimal separator, first half")
        << QByteArray("two-character") << 44 << false;
    // ReadAmount accepts a leading minus or plus in a text, but neither can be typed.
    QTest::newRow("minus") << QByteArray("en") << 45 << false;
    QTest::newRow("turkish minus") << QByteArray("tr") << 45 << false;
    QTest::newRow("plus") << QByteArray("en") << 43 << false;
    QTest::newRow("space") << QByteArray("en") << 32 << false;
    QTest::newRow("enter") << QByteArray("en") << 13 << false;
    QTest::newRow("tab") << QByteArray("en") << 9 << false;
    QTest::newRow("ctrl+v") << QByteArray("en") << 22 << false;
    QTest::newRow("ctrl+c") << QByteArray("tr") << 3 << false;
    QTest::newRow("delete, as ctrl+backspace types it") << QByteArray("tr") << 127 << false;
    QTest::newRow("slash below the digits") << QByteArray("en") << 47 << false;
    QTest::newRow("colon above the digits") << QByteArray("en") << 58 << false;
    QTest::newRow("letter e") << QByteArray("en") << 101 << false;
    QTest::newRow("arabic-indic one") << QByteArray("ar") << 0x0661 << false;
    // The filter answers a refused key with 0, so for this code keeping and refusing give the same
    // result; the row only shows that 0 does not turn into something else.
    QTest::newRow("nul") << QByteArray("en") << 0 << false;
    QTest::newRow("turkish nul") << QByteArray("tr") << 0 << false;
}

void TestAmountText::filterAmountKey()
{
    QFETCH(QByteArray, locale);
    QFETCH(int, code);
    QFETCH(bool, kept);
    // The codes in the table are single UTF-16 units, the largest being 0x202F, so the cast loses
    // nothing.
    const auto key = static_cast<std::uint16_t>(code);
    // A kept key comes back unchanged and a refused one as 0, so the test checks the code returned
    // and not just a yes or no.
    QCOMPARE(FilterAmountKey(key, separatorsNamed(locale)), kept ? key : std::uint16_t{0});
}

// Makes a main() without an application object, as the functions under test work on plain strings
// and need no event loop.
QTEST_APPLESS_MAIN(TestAmountText)
#include "tst_amounttext.moc"
