// Numbers with units as the dialogs show them, through the host's number conversion.
#include "dialogs/DimensionController.h"
#include "dialogs/TQADM_Label.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

// One row of this table: the dimension, the precision (-1 leaves the decimals to the unit), and
// the exact text expected.
struct FormatCase {
    const char* name;
    Dimension value;
    int precision;
    const char* text;
};

class FormatDimensionTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDimensionTest, GivesTheText) {
    EXPECT_EQ(FormatDimension(GetParam().value, GetParam().precision).toStdString(), GetParam().text);
}

// A few rows by unit. -0.0001 at precision 3 shows "0 pt" with no minus sign, 0.12345 is cut to
// three decimals, and 3.5 picas is 3 picas and 6 points, written "3p6".
INSTANTIATE_TEST_SUITE_P(Units, FormatDimensionTest,
                         ::testing::Values(FormatCase{"Millimetres", {2.5, kADMMillimeterUnits}, -1, "2.5 mm"},
                                           FormatCase{"WholeInch", {1, kADMInchUnits}, -1, "1 in"},
                                           FormatCase{"TinyIsZero", {0.00001, kADMPointUnits}, 3, "0 pt"},
                                           FormatCase{"NoMinusZero", {-0.0001, kADMPointUnits}, 3, "0 pt"},
                                           FormatCase{"Picas", {3.5, kADMPicaUnits}, -1, "3p6"},
                                           FormatCase{"WholePicas", {2, kADMPicaUnits}, -1, "2p0"},
                                           FormatCase{"Percent", {12.5, kADMPercentUnits}, -1, "12.5%"},
                                           FormatCase{"PositiveCutToPrecision", {0.12345, kADMPointUnits}, 3, "0.123 pt"},
                                           FormatCase{"NoUnits", {7, kADMNoUnits}, -1, "7"}),
                         testsupport::ParamName());

// Trailing zeros go first and then a bare point. "-0.000" loses its sign, while "100" keeps its
// zeros.
TEST(TrimNumber, DropsTrailingZerosAndThePoint) {
    EXPECT_EQ(TrimNumber("1.500"), "1.5");
    EXPECT_EQ(TrimNumber("2.000"), "2");
    EXPECT_EQ(TrimNumber("-0.000"), "0");
    EXPECT_EQ(TrimNumber("100"), "100");
}

// A refused text is reported by units kADMParseFailed rather than by the value.
TEST(ParseDimension, ReadsNumbersAndRefusesText) {
    const Dimension twelve = ParseDimension("12 pt", kADMPointUnits, 0);
    EXPECT_EQ(twelve.units, kADMPointUnits);
    EXPECT_DOUBLE_EQ(twelve.value, 12.0);
    EXPECT_EQ(ParseDimension("twelve", kADMPointUnits, 0).units, kADMParseFailed);
    const Dimension feet = ParseDimension("2", kADMFeetUnits, 0);
    EXPECT_DOUBLE_EQ(feet.value, 2.0);  // a bare number is the field's own unit on every host
}

// The controller reads the text through the first callback and writes it through the other two.
// "0" below the 0.01 minimum becomes "0.01 pt", which is 0.01 × 25.4 / 72 ≈ 0.00353 mm and shows
// as "0.004 mm". Nonsense brings back the last text, and a step from 1.2 goes to 2 and then 3.
TEST(DimensionController, ClampsToItsLimitsAndRewritesTheText) {
    QString text;
    DimensionController controller([&] { return text; }, [&](const QString& t) { text = t; },
                                   [&](const QString& t) { text = t; }, Dimension{0, kADMPointUnits});
    EXPECT_EQ(text, "0 pt");
    controller.SetMinimum(0.01);
    text = "0";
    controller.Parse();
    EXPECT_DOUBLE_EQ(controller.GetValue().value, 0.01);
    EXPECT_EQ(text, "0.01 pt");
    controller.SetUnits(kADMMillimeterUnits);
    EXPECT_EQ(text, "0.004 mm");
    text = "nonsense";
    controller.Parse();
    EXPECT_EQ(text, "0.004 mm");
    controller.SetUnits(kADMPointUnits);
    controller.SetValue({1.2, kADMPointUnits});
    controller.Step(1);
    EXPECT_DOUBLE_EQ(controller.GetValue().value, 2.0);
    controller.Step(1);
    EXPECT_DOUBLE_EQ(controller.GetValue().value, 3.0);
}

// The label's controller starts in points. SetWidth(40, true) turns on word wrap, so the height
// follows heightForWidth.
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

}  // namespace
}  // namespace dialogtest
