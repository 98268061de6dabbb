// Numbers with units for every unit and host version: formatting (precision, signs, picas and their
// carry, values far beyond any field), parsing through the host (units typed into other units,
// picas, host 24's feet, metres and yards, bad text), the controller's clamping and the numeric edit.
#include <QLineEdit>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

#include "dialogs/Dimension.h"
#include "dialogs/DimensionController.h"
#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_NumericEdit.h"
#include "host/suites/NumberText.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

// One row of the format table: the dimension, the precision handed to FormatDimension, and the
// exact text expected. With -1 the number of decimals depends on the unit, as the rows show: four
// for inches and centimetres, two for percent.
struct UnitFormatCase {
    const char* name;
    Dimension value;
    int precision;
    const char* text;
};

// Each row runs once through GivesTheText, under the name given in its first field.
class UnitFormatTable : public ::testing::TestWithParam<UnitFormatCase> {};

TEST_P(UnitFormatTable, GivesTheText) {
    EXPECT_EQ(FormatDimension(GetParam().value, GetParam().precision).toStdString(), GetParam().text);
}

// Picas count 12 points each. So 3.5 picas shows as 3p6 (0.5 × 12 = 6), and 1/24 pica is half a
// point, giving 0p0.5. With 3.99999 picas the point part, 11.99988, rounds up to 12 and carries
// into the picas, giving 4p0 instead of 3p12. At precision 0, 0.99 pica is 11.88 points, which
// rounds to 12 and gives 1p0. Codes 9, 11, 12 and 99 show the bare number, as kADMNoUnits does. At
// precision 0, 2.5 gives 3, while -0.3 gives 0 without a minus sign.
INSTANTIATE_TEST_SUITE_P(
    EveryUnit, UnitFormatTable,
    ::testing::Values(
        UnitFormatCase{"Points", {1.5, kADMPointUnits}, -1, "1.5 pt"},
        UnitFormatCase{"InchesFourDecimals", {0.12345, kADMInchUnits}, -1, "0.1235 in"},
        UnitFormatCase{"WholeInch", {1, kADMInchUnits}, -1, "1 in"},
        UnitFormatCase{"Millimetres", {2.5, kADMMillimeterUnits}, -1, "2.5 mm"},
        UnitFormatCase{"CentimetresFourDecimals", {2.54321, kADMCentimeterUnits}, -1, "2.5432 cm"},
        UnitFormatCase{"PercentNoBlank", {12.5, kADMPercentUnits}, -1, "12.5%"},
        UnitFormatCase{"PercentTwoDecimals", {12.345678, kADMPercentUnits}, -1, "12.35%"},
        UnitFormatCase{"Degrees", {90, kADMDegreeUnits}, -1, "90\u00B0"},
        UnitFormatCase{"H", {4, kADMQUnits}, -1, "4 H"},
        UnitFormatCase{"Pixels", {10, kADMPixelUnits}, -1, "10 px"},
        UnitFormatCase{"Code9Bare", {5, 9}, -1, "5"},
        UnitFormatCase{"Code11Bare", {5, 11}, -1, "5"},
        UnitFormatCase{"Code12Bare", {5, 12}, -1, "5"},
        UnitFormatCase{"NoUnits", {5, kADMNoUnits}, -1, "5"},
        UnitFormatCase{"UnknownCode", {5, 99}, -1, "5"},
        UnitFormatCase{"Feet", {3, kADMFeetUnits}, -1, "3 ft"},
        UnitFormatCase{"FeetSecondCode", {3, kADMFeetUnits2}, -1, "3 ft"},
        UnitFormatCase{"Metres", {1.5, kADMMeterUnits}, -1, "1.5 m"},
        UnitFormatCase{"Yards", {2, kADMYardUnits}, -1, "2 yd"},
        // Precision and signs.
        UnitFormatCase{"PrecisionZero", {1.23456, kADMPointUnits}, 0, "1 pt"},
        UnitFormatCase{"PrecisionOne", {1.26, kADMPointUnits}, 1, "1.3 pt"},
        UnitFormatCase{"PositiveCutToPrecision", {0.12345, kADMPointUnits}, 3, "0.123 pt"},
        UnitFormatCase{"HalfUpAtZero", {2.5, kADMPointUnits}, 0, "3 pt"},
        UnitFormatCase{"TinyIsZero", {0.00001, kADMPointUnits}, 3, "0 pt"},
        UnitFormatCase{"TinyNegativeIsZero", {-0.0001, kADMPointUnits}, 3, "0 pt"},
        UnitFormatCase{"NegativeRoundsByTheHost", {-0.1235, kADMPointUnits}, 3, "-0.123 pt"},
        UnitFormatCase{"NegativeShownAsZeroHasNoSign", {-0.3, kADMPointUnits}, 0, "0 pt"},
        UnitFormatCase{"Negative", {-12.5, kADMMillimeterUnits}, -1, "-12.5 mm"},
        UnitFormatCase{"TrailingZerosTrimmed", {10, kADMPointUnits}, 3, "10 pt"},
        // Picas and points.
        UnitFormatCase{"Picas", {3.5, kADMPicaUnits}, -1, "3p6"},
        UnitFormatCase{"WholePicasKeepTheirPoints", {2, kADMPicaUnits}, -1, "2p0"},
        UnitFormatCase{"NegativePicas", {-1.5, kADMPicaUnits}, -1, "-1p6"},
        UnitFormatCase{"NegativeBelowOnePicaKeepsItsSign", {-0.5, kADMPicaUnits}, -1, "-0p6"},
        UnitFormatCase{"PointsCarryIntoPicas", {3.99999, kADMPicaUnits}, -1, "4p0"},
        UnitFormatCase{"NegativeCarry", {-3.99999, kADMPicaUnits}, -1, "-4p0"},
        UnitFormatCase{"CarryAtPrecisionZero", {0.99, kADMPicaUnits}, 0, "1p0"},
        UnitFormatCase{"HalfPoint", {1.0 / 24, kADMPicaUnits}, -1, "0p0.5"},
        UnitFormatCase{"TinyNegativePicasAreZero", {-0.00001, kADMPicaUnits}, -1, "0p0"},
        // Values no field shows still format without overflow.
        UnitFormatCase{"NotANumberIsZero", {std::numeric_limits<double>::quiet_NaN(), kADMPointUnits}, -1, "0 pt"},
        UnitFormatCase{"InfinityIsZero", {std::numeric_limits<double>::infinity(), kADMPointUnits}, -1, "0 pt"}),
    testsupport::ParamName());

// A 64-bit signed integer ends near 9.22e18, so 1e19 is past it. The expected text is written out
// in whole digits with no exponent, and the pica form still ends in p0.
TEST(UnitFormat, ValuesBeyondTheSixtyFourBitRangeStayWhole) {
    // 1e19 points and the largest double: rounding them through a 64-bit integer would overflow.
    EXPECT_EQ(FormatDimension({1e19, kADMPointUnits}, 3).toStdString(), "10000000000000000000 pt");
    // DBL_MAX is about 1.7976931348623157e308, a 309-digit whole number. Only its leading digits
    // and the suffix are checked.
    const QString huge = FormatDimension({DBL_MAX, kADMPointUnits}, 3);
    EXPECT_TRUE(huge.startsWith("17976931348623157")) << huge.toStdString();
    EXPECT_TRUE(huge.endsWith(" pt"));
    // The negative pica form keeps its sign in front of the same leading digits.
    EXPECT_TRUE(FormatDimension({-DBL_MAX, kADMPicaUnits}, -1).startsWith("-1797693134862315"));
    EXPECT_EQ(FormatDimension({1e19, kADMPicaUnits}, -1).toStdString(), "10000000000000000000p0");
}

// Trailing zeros go first, then a point left with nothing after it. "-0.000" also loses its sign,
// and a number without a point, such as "100", keeps its zeros.
TEST(UnitFormat, TrimNumberDropsTrailingZerosAndThePoint) {
    EXPECT_EQ(TrimNumber("1.500"), "1.5");
    EXPECT_EQ(TrimNumber("2.000"), "2");
    EXPECT_EQ(TrimNumber("-0.000"), "0");
    EXPECT_EQ(TrimNumber("100"), "100");
}

// GetUnitSuffix returns the suffix and writes through the pointer whether a blank goes before it.
// That is why "2.5 mm" has a space while "12.5%" and "90°" do not.
TEST(UnitFormat, SuffixesAndTheBlankBeforeThem) {
    bool blank = false;
    EXPECT_EQ(GetUnitSuffix(kADMMillimeterUnits, &blank), "mm");
    EXPECT_TRUE(blank);
    EXPECT_EQ(GetUnitSuffix(kADMPercentUnits, &blank), "%");
    EXPECT_FALSE(blank);
    EXPECT_EQ(GetUnitSuffix(kADMDegreeUnits, &blank), QString(QChar(0x00B0)));
    EXPECT_FALSE(blank);
    // Code 0 gives an empty suffix and no blank.
    EXPECT_EQ(GetUnitSuffix(0, &blank), "");
    EXPECT_FALSE(blank);
    // Converting to kADMNoUnits gives points: 72 / 25.4 ≈ 2.8346 points per millimetre, so 2 mm is
    // about 5.669. Converting from kADMNoUnits leaves the number as it is.
    EXPECT_DOUBLE_EQ(Dimension({2, kADMMillimeterUnits}).ConvertTo(kADMNoUnits).value, 2 * 2.834645669291339);
    EXPECT_DOUBLE_EQ(Dimension({2, kADMNoUnits}).ConvertTo(kADMMillimeterUnits).value, 2);
    // One yard is three feet and one metre is 100 centimetres.
    EXPECT_DOUBLE_EQ(Dimension({1, kADMYardUnits}).ConvertTo(kADMFeetUnits).value, 3);
    EXPECT_DOUBLE_EQ(Dimension({1, kADMMeterUnits}).ConvertTo(kADMCentimeterUnits).value, 100);
}

// One row of the parse table: the typed text, the unit of the field, whether the text should
// parse, and the value expected in the field's unit.
struct UnitParseCase {
    const char* name;
    const char* text;
    ADMUnits units;
    bool parses;
    double value;
};

class UnitParseTable : public ::testing::TestWithParam<UnitParseCase> {};

TEST_P(UnitParseTable, ReadsTheText) {
    const UnitParseCase& c = GetParam();
    const Dimension d = ParseDimension(QString::fromUtf8(c.text), c.units, 0);
    // A refused text comes back as units kADMParseFailed with value 0, whatever unit the field
    // has.
    if (!c.parses) {
        EXPECT_EQ(d.units, kADMParseFailed);
        EXPECT_EQ(d.value, 0);
        return;
    }
    // On success the result carries the field's unit, not the unit that was typed.
    EXPECT_EQ(d.units, c.units);
    EXPECT_NEAR(d.value, c.value, 1e-9);
}

// Worked conversions: "1 in" is 72 pt, "3p6" is 3 × 12 + 6 = 42 pt or 3.5 picas, "4 H" reads as 1
// mm, and "1 yd" is 36 × 72 = 2592 pt. "2000 ft" is 24000 in, or 1,728,000 pt, and is refused just
// as "2000000" is. Percent and lengths do not mix. A kADMNoUnits field refuses "5 mm". Exponents,
// nan, inf and text after the unit are all refused.
INSTANTIATE_TEST_SUITE_P(
    EveryUnit, UnitParseTable,
    ::testing::Values(
        UnitParseCase{"PointsWithSuffix", "12 pt", kADMPointUnits, true, 12},
        UnitParseCase{"BareNumberIsTheFieldsUnit", "12", kADMMillimeterUnits, true, 12},
        UnitParseCase{"InchesIntoPoints", "1 in", kADMPointUnits, true, 72},
        UnitParseCase{"MillimetresIntoInches", "25.4mm", kADMInchUnits, true, 1},
        UnitParseCase{"CentimetresIntoMillimetres", "2 cm", kADMMillimeterUnits, true, 20},
        UnitParseCase{"PicasAndPointsIntoPoints", "3p6", kADMPointUnits, true, 42},
        UnitParseCase{"PicasAndPointsIntoPicas", "3p6", kADMPicaUnits, true, 3.5},
        UnitParseCase{"NegativePicas", "-0p6", kADMPicaUnits, true, -0.5},
        UnitParseCase{"PointsOnlyPicaForm", "p6", kADMPicaUnits, true, 0.5},
        UnitParseCase{"PicaSuffix", "2 pc", kADMPointUnits, true, 24},
        UnitParseCase{"Percent", "50%", kADMPercentUnits, true, 50},
        UnitParseCase{"Degrees", "45\u00B0", kADMDegreeUnits, true, 45},
        UnitParseCase{"H", "4 H", kADMMillimeterUnits, true, 1},
        UnitParseCase{"Pixels", "10 px", kADMPointUnits, true, 10},
        UnitParseCase{"BareFeet", "2", kADMFeetUnits, true, 2},
        UnitParseCase{"BareFeetSecondCode", "2", kADMFeetUnits2, true, 2},
        UnitParseCase{"BareMetres", "1.5", kADMMeterUnits, true, 1.5},
        UnitParseCase{"BareYards", "2", kADMYardUnits, true, 2},
        UnitParseCase{"InchesIntoFeet", "6 in", kADMFeetUnits, true, 0.5},
        UnitParseCase{"FeetIntoFeet", "3 ft", kADMFeetUnits, true, 3},
        UnitParseCase{"CentimetresIntoMetres", "50 cm", kADMMeterUnits, true, 0.5},
        UnitParseCase{"FeetIntoYards", "6 ft", kADMYardUnits, true, 2},
        UnitParseCase{"YardsIntoPoints", "1 yd", kADMPointUnits, true, 2592},
        UnitParseCase{"MetresIntoCentimetres", "1 m", kADMCentimeterUnits, true, 100},
        UnitParseCase{"NegativeWithBlanks", "  -1.25  mm ", kADMMillimeterUnits, true, -1.25},
        UnitParseCase{"PlusSign", "+3", kADMPointUnits, true, 3},
        UnitParseCase{"LeadingPoint", ".5", kADMPointUnits, true, 0.5},
        UnitParseCase{"Words", "twelve", kADMPointUnits, false, 0},
        UnitParseCase{"Empty", "", kADMPointUnits, false, 0},
        UnitParseCase{"OnlyBlanks", "   ", kADMPointUnits, false, 0},
        UnitParseCase{"TwoPoints", "1..2", kADMPointUnits, false, 0},
        UnitParseCase{"TwoSigns", "--1", kADMPointUnits, false, 0},
        UnitParseCase{"UnknownUnit", "1 kg", kADMPointUnits, false, 0},
        UnitParseCase{"PercentInALength", "5 %", kADMPointUnits, false, 0},
        UnitParseCase{"LengthInPercent", "5 mm", kADMPercentUnits, false, 0},
        UnitParseCase{"LengthWithoutUnits", "5 mm", kADMNoUnits, false, 0},
        UnitParseCase{"Exponent", "1e5", kADMPointUnits, false, 0},
        UnitParseCase{"NotANumber", "nan", kADMPointUnits, false, 0},
        UnitParseCase{"Infinity", "inf", kADMPointUnits, false, 0},
        UnitParseCase{"BeyondTheHostsMaximum", "2000000", kADMPointUnits, false, 0},
        UnitParseCase{"BelowTheHostsMinimum", "-1000000", kADMPointUnits, false, 0},
        UnitParseCase{"ConvertedBeyondTheMaximum", "2000 ft", kADMPointUnits, false, 0},
        UnitParseCase{"HugeDigitString",
                      "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                      "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                      "999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999",
                      kADMPointUnits, false, 0},
        UnitParseCase{"TextAfterTheUnit", "3 pt x", kADMPointUnits, false, 0}),
    testsupport::ParamName());

// The third argument of ParseNumberText is the host version. The two parameter sets differ only in
// their first field, and the test names them feet and inches.
TEST(UnitParse, TheHostOfEachVersionKnowsItsOwnUnits) {
    // Host 24 has no feet, metres or yards codes; the dialog layer asks it in inches or centimetres.
    const AIUserNumberParameters feet{12, -999999.0, 1000000.0, 0, 4};
    // The value starts at -1 so the test can see that a refused parse leaves it unwritten.
    double value = -1;
    EXPECT_EQ(dh::ParseNumberText("2", feet, 24, &value), false);
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(dh::ParseNumberText("2", feet, 25, &value));
    EXPECT_EQ(value, 2);
    // Host 26 reads "1 yd" into the feet field as 3.
    EXPECT_TRUE(dh::ParseNumberText("1 yd", feet, 26, &value));
    EXPECT_EQ(value, 3);
    const AIUserNumberParameters inches{2, -999999.0, 1000000.0, 0, 4};
    // On host 24, a field in inches still reads "1 ft", as 12.
    EXPECT_TRUE(dh::ParseNumberText("1 ft", inches, 24, &value));
    EXPECT_EQ(value, 12);
}

TEST(UnitParse, FormattedTextReadsBackForEveryUnit) {
    const ADMUnits units[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15, 16};
    const double values[] = {0.5, 1, 3.25, 12, -2.75, 100};
    // For each listed code and value, the text FormatDimension gives at precision -1 must parse
    // back to the same code, within 1e-9 of the value. For example, -2.75 picas formats as "-2p9",
    // since 0.75 × 12 = 9.
    for (const ADMUnits u : units) {
        for (const double v : values) {
            const QString text = FormatDimension({v, u}, -1);
            const Dimension back = ParseDimension(text, u, 0);
            // ASSERT ends the test at the first code that comes back different, and prints the
            // text that failed.
            ASSERT_EQ(back.units, u) << text.toStdString();
            EXPECT_NEAR(back.value, v, 1e-9) << text.toStdString();
        }
    }
}

// The controller takes three callbacks: one that reads the text, one that writes it, and a third
// writer that is counted in writes. The starting Dimension sets the shown units while the value is
// held in points.
TEST(DimensionControllerLimits, DefaultMinimumIsTheSmallestPositiveDouble) {
    QString text;
    int writes = 0;
    DimensionController controller([&] { return text; }, [&](const QString& t) { text = t; },
                                   [&](const QString& t) {
                                       ++writes;
                                       text = t;
                                   },
                                   Dimension{0, kADMMillimeterUnits});
    EXPECT_EQ(text, "0 mm");  // the initial text, while the value stays 0 pt
    EXPECT_EQ(controller.GetValue().units, kADMPointUnits);
    // The default minimum is DBL_MIN, about 2.2e-308, so -5 is clamped up to it. That value
    // formats as "0 pt".
    controller.SetValue({-5, kADMPointUnits});
    EXPECT_EQ(controller.GetValue().value, DBL_MIN);
    EXPECT_EQ(text, "0 pt");
    controller.SetMaximum(72);
    // 2 in is 144 pt, above the maximum of 72, so the value stops at 72.
    controller.SetValue({2, kADMInchUnits});
    EXPECT_DOUBLE_EQ(controller.GetValue().value, 72);  // converted into points, then clamped
    // Setting 72 pt again would produce the same "72 pt", so the counted writer is not called.
    const int before = writes;
    controller.SetValue({72, kADMPointUnits});
    EXPECT_EQ(writes, before);  // the same text is not written again
    controller.SetMaximum(DBL_MAX);
    controller.SetValue({DBL_MAX, kADMPointUnits});
    // The value must stay finite after the switch to picas, so the conversion does not overflow to
    // infinity.
    controller.SetUnits(kADMPicaUnits);  // a value beyond any field still formats
    EXPECT_TRUE(std::isfinite(controller.GetValue().value));
}

// Parse reads the text through the first callback. Here "0" is below the 0.01 minimum, so it is
// clamped and the text is rewritten.
TEST(DimensionControllerLimits, TypedTextIsClampedRewrittenAndKeptWhenItDoesNotParse) {
    QString text;
    DimensionController controller([&] { return text; }, [&](const QString& t) { text = t; },
                                   [&](const QString& t) { text = t; }, Dimension{0, kADMPointUnits});
    EXPECT_EQ(text, "0 pt");
    controller.SetMinimum(0.01);
    text = "0";
    controller.Parse();
    EXPECT_DOUBLE_EQ(controller.GetValue().value, 0.01);
    EXPECT_EQ(text, "0.01 pt");
    // 0.01 pt × 25.4 / 72 ≈ 0.00353 mm, shown as "0.004 mm"; the value itself stays in points.
    controller.SetUnits(kADMMillimeterUnits);
    EXPECT_EQ(text, "0.004 mm");
    // Text that does not parse is replaced by the text of the value the controller already had.
    text = "nonsense";
    controller.Parse();
    EXPECT_EQ(text, "0.004 mm");
    // From a whole step the next step goes a whole increment on.
    controller.SetUnits(kADMPointUnits);
    // Stepping from 1.2 lands on the next multiple, 2, not on 2.2.
    controller.SetValue({1.2, kADMPointUnits});
    controller.Step(1);
    EXPECT_DOUBLE_EQ(controller.GetValue().value, 2.0);
    controller.Step(1);
    EXPECT_DOUBLE_EQ(controller.GetValue().value, 3.0);
}

TEST(DimensionControllerLimits, StepsGoToTheNextMultipleAndParseImmediateLeavesTheText) {
    QString text;
    DimensionController controller([&] { return text; }, [&](const QString& t) { text = t; },
                                   [&](const QString& t) { text = t; }, Dimension{1.2, kADMPointUnits});
    int parsed = 0;
    // Parsed is counted. Only the three steps that moved the value emit it; the 1e-12 step does
    // not.
    QObject::connect(&controller, &DimensionController::Parsed, [&] { ++parsed; });
    controller.Step(1);
    EXPECT_EQ(text, "2 pt");
    // From 2, a step of -1 gives 1. From 1, which is already a multiple of 0.5, a step of 0.5
    // gives 1.5.
    controller.Step(-1);
    EXPECT_EQ(text, "1 pt");
    controller.Step(0.5);
    EXPECT_EQ(text, "1.5 pt");
    controller.Step(1e-12);  // too small to step
    EXPECT_EQ(parsed, 3);
    text = "7";
    // ParseImmediate takes the value but leaves the typed text alone, so "7" stays "7" instead of
    // becoming "7 pt".
    controller.ParseImmediate();
    EXPECT_DOUBLE_EQ(controller.GetValue().value, 7);
    EXPECT_EQ(text, "7");
    // For text that does not parse, the value keeps 7 and the text is reported as not valid.
    text = "junk";
    controller.ParseImmediate();
    EXPECT_DOUBLE_EQ(controller.GetValue().value, 7);
    EXPECT_FALSE(controller.IsTextValid());
}

// A label holds a controller whose units start at points. SetWidth(40, true) turns on word wrap,
// and GetHeight then matches Qt's heightForWidth at that width.
TEST(Label, KeepsItsTextThroughItsController) {
    TestDialog dialog;
    auto* label = new TQADM_Label(&dialog, "Size:", false);
    EXPECT_EQ(label->text(), "Size:");
    EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
    EXPECT_EQ(label->GetController().GetValue().units, kADMPointUnits);
    label->SetWidth(40, true);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->GetHeight(), label->heightForWidth(40));
}

// The edits read the modifier state through TestModifiers, so a test chooses Control or Shift by
// assigning this variable instead of pressing keys.
Qt::KeyboardModifiers sTestModifiers = Qt::NoModifier;
Qt::KeyboardModifiers TestModifiers() { return sTestModifiers; }

class NumericEditTest : public ::testing::Test {
protected:
    // Each test installs the test source. TearDown removes it and resets the modifiers, so the
    // next test starts with none pressed.
    void SetUp() override { TQADM_NumericEdit::SetModifierSource(TestModifiers); }
    void TearDown() override {
        TQADM_NumericEdit::SetModifierSource(nullptr);
        sTestModifiers = Qt::NoModifier;
    }
    TestDialog fDialog;
};

// A precision of -1 leaves the decimals to the increment: 0.01 gives 2 and 0.5 gives 1.
TEST_F(NumericEditTest, PrecisionAndTextLengthComeFromTheArguments) {
    auto* fromIncrement = new TQADM_NumericEdit(&fDialog, false, -1, 0, 1000, 0.01);
    EXPECT_EQ(fromIncrement->GetController().GetPrecision(), 2);
    auto* half = new TQADM_NumericEdit(&fDialog, false, -1, 0, 1000, 0.5);
    EXPECT_EQ(half->GetController().GetPrecision(), 1);
    auto* fixed = new TQADM_NumericEdit(&fDialog, false, 2, 0, 10000, 1);
    EXPECT_EQ(fixed->GetMaxTextLength(), 7);
    // With precision 0 and a minimum of -100, the longest text is "-100", four characters, which
    // is longer than "10".
    auto* negative = new TQADM_NumericEdit(&fDialog, false, 0, -100, 10, 1);
    EXPECT_EQ(negative->GetMaxTextLength(), 4);
    EXPECT_EQ(fixed->GetTypeCode(), 23);
    EXPECT_EQ(fixed->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(fixed->IsModified());
    EXPECT_EQ(fixed->text(), "0");  // units 0 until SetUnits
}

TEST_F(NumericEditTest, ArrowsStepByTheIncrementScaledByTheModifiers) {
    auto* edit = new TQADM_NumericEdit(&fDialog, false, -1, 0, 1000, 1);
    edit->SetUnits(kADMPointUnits);
    edit->SetValue(kADMPointUnits, 1.2);
    fDialog.ClearRecords();
    // With an increment of 1, a step from 1.2 goes to the multiples 2 and then 3.
    edit->stepBy(1);
    EXPECT_DOUBLE_EQ(edit->GetValue(kADMPointUnits), 2);
    edit->stepBy(1);
    EXPECT_DOUBLE_EQ(edit->GetValue(kADMPointUnits), 3);
    // Control halves the increment, so 3 goes to 3.5.
    sTestModifiers = Qt::ControlModifier;
    edit->stepBy(1);
    EXPECT_DOUBLE_EQ(edit->GetValue(kADMPointUnits), 3.5);
    // Shift makes the increment 10, so 3.5 goes to the next multiple of 10, which is 10.
    sTestModifiers = Qt::ShiftModifier;
    edit->stepBy(1);
    EXPECT_DOUBLE_EQ(edit->GetValue(kADMPointUnits), 10);
    sTestModifiers = Qt::ControlModifier;
    // A real Up key with Control goes through the edit's key handling and also moves only half a
    // step, from 10 to 10.5.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier);
    QApplication::sendEvent(edit, &up);  // one half step, not the style's ten
    EXPECT_DOUBLE_EQ(edit->GetValue(kADMPointUnits), 10.5);
    sTestModifiers = Qt::NoModifier;
    // 999.5 + 1 is 1000.5, which is clamped to the maximum of 1000.
    edit->SetValue(kADMPointUnits, 999.5);
    edit->stepBy(1);
    EXPECT_DOUBLE_EQ(edit->GetValue(kADMPointUnits), 1000);  // clamped to the maximum
    EXPECT_EQ(edit->text(), "1000 pt");
    // The six notifications are 2, 3, 3.5, 10, 10.5 and 1000; the SetValue to 999.5 adds none.
    EXPECT_EQ(fDialog.notified.size(), 6u);  // every step that changed the value
    // At the maximum the step changes nothing, so no new notification is made.
    edit->stepBy(1);
    EXPECT_EQ(fDialog.notified.size(), 6u);
}

// The minimum is 0.01 pt and the field shows millimetres.
TEST_F(NumericEditTest, EditingFinishedParsesRewritesAndNotifiesOnce) {
    auto* edit = new TQADM_NumericEdit(&fDialog, false, -1, 0.01, 1000, 1);
    edit->SetUnits(kADMMillimeterUnits);
    fDialog.ClearRecords();
    // The text is set directly and marked modified, then editingFinished is emitted by hand, as
    // typing would leave it.
    edit->GetLineEdit()->setText("0");
    edit->GetLineEdit()->setModified(true);
    // "0" read in millimetres is below 0.01 pt, so it is clamped, rewritten in millimetres, and
    // the dialog is notified once with this edit.
    emit edit->editingFinished();
    EXPECT_EQ(edit->text(), "0.004 mm");  // the minimum, 0.01 pt, in millimetres
    EXPECT_EQ(fDialog.notified, (std::vector<qTQADM::TQADM_Item*>{edit}));
    // Text set from the item side leaves the field unmodified.
    edit->SetEditTextFromItem("2 in");
    EXPECT_FALSE(edit->IsModified());
}

// The filter counts key presses that reach the object it is installed on, here the dialog.
struct KeyCounter : QObject {
    int keys = 0;
    // Returning false lets every event go on, so the count does not change what the dialog does.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++keys;
        return false;
    }
};

TEST_F(NumericEditTest, ReturnOnAModalDialogGoesOnOnlyForValidTextWithinTheLimits) {
    auto* edit = new TQADM_NumericEdit(&fDialog, false, -1, 0, 100, 1);
    edit->SetUnits(kADMPointUnits);
    KeyCounter dialogKeys;
    fDialog.installEventFilter(&dialogKeys);
    // Whether the Return key went on from the field to the dialog (its default button).
    const auto pressReturn = [&](const char* text) {
        // The lambda sets the text, sends Return to the edit, and reports whether the dialog's
        // filter saw one more key press.
        edit->GetLineEdit()->setText(text);
        const int before = dialogKeys.keys;
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &event);
        return dialogKeys.keys > before;
    };
    EXPECT_TRUE(pressReturn("50"));    // valid: the dialog gets it
    EXPECT_EQ(edit->text(), "50 pt");
    // "500" is above 100, so it is clamped to "100 pt" and Return stays in the field.
    EXPECT_FALSE(pressReturn("500"));  // clamped: the field keeps it
    EXPECT_EQ(edit->text(), "100 pt");
    // "abc" is refused, the text falls back to the last value, and Return again stays in the
    // field.
    EXPECT_FALSE(pressReturn("abc"));  // does not parse: the field keeps it
    EXPECT_EQ(edit->text(), "100 pt");
    fDialog.removeEventFilter(&dialogKeys);
}

TEST_F(NumericEditTest, AnEmptyFieldThatMayBeEmptyStaysEmpty) {
    auto* edit = new TQADM_NumericEdit(&fDialog, false, -1, 0, 100, 1);
    edit->SetAllowEmpty(true);
    edit->GetLineEdit()->setText("");
    // While empty text is allowed, a change of units does not fill the field.
    edit->SetUnits(kADMMillimeterUnits);
    EXPECT_EQ(edit->text(), "");
    // Once empty text is no longer allowed, the field is written with the text of its value.
    edit->SetAllowEmpty(false);
    EXPECT_FALSE(edit->text().isEmpty());
}

}  // namespace
}  // namespace dialogtest
