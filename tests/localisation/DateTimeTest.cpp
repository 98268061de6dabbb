// Dates and times: the formatter's codes as a table, the calendar arithmetic, names from the
// catalogue and the guards on out-of-range fields.
#include <cstring>

#include "tests/localisation/LocaleFixture.h"

namespace {

class DateTimeTest : public LocaleTest {
protected:
    void SetUp() override {
        LocaleTest::SetUp();
        WriteResource("tq.asc",
                      "Date.WeekDays.7 = Sunday\nDate.WeekDays.2 = Tuesday\n"
                      "Date.Months.Long.3 = March\nDate.Months.Short.3 = Mar\n"
                      "Date.MonthDays.1 = 1st\n"
                      "Date.Formats.Short = \"%n/%o/%Y\"\n"
                      "Defaults.Date.Formats.Long = \"%D %n %O %Y\"\n"
                      "Time.Formats.Short = \"%h:%02m %a\"\n");
        UseResources();
    }
    static std::string Format(const char* format, int d, int m, int y, int hh = 0, int mm = 0, int ss = 0) {
        const char* result = Locale_FormatDateTime(format, d, m, y, hh, mm, ss);
        return result ? result : "(null)";
    }
};

TEST_F(DateTimeTest, Codes) {
    const struct {
        const char* format;
        int d, m, y, hh, mm, ss;
        const char* expected;
    } cases[] = {
        {"%n/%o/%Y", 5, 3, 2024, 0, 0, 0, "5/3/2024"},
        {"%02n.%02o.%y", 5, 3, 2024, 0, 0, 0, "05.03.24"},
        {"%y", 5, 3, 2005, 0, 0, 0, "5"},
        {"%d", 13, 12, 2026, 0, 0, 0, "7"},
        {"%d", 1, 1, 1970, 0, 0, 0, "4"},
        {"%d", 1, 1, 2000, 0, 0, 0, "6"},
        {"%d %D", 5, 3, 2024, 0, 0, 0, "2 Tuesday"},
        {"%w", 5, 3, 2024, 0, 0, 0, "9"},
        {"%w", 13, 12, 2026, 0, 0, 0, "50"},
        {"%h:%02m %a", 0, 0, 0, 0, 5, 0, "12:05 AM"},
        {"%h:%02m %a", 0, 0, 0, 13, 5, 0, "1:05 PM"},
        // Noon is the first hour after midday; a minute before it is still morning.
        {"%h:%02m %a", 0, 0, 0, 11, 59, 0, "11:59 AM"},
        {"%h:%02m %a", 0, 0, 0, 12, 0, 0, "12:00 PM"},
        {"%h:%02m %a", 0, 0, 0, 23, 59, 0, "11:59 PM"},
        {"%H:%m:%s", 0, 0, 0, 23, 59, 58, "23:59:58"},
        {"%+c %c %-c %-3c|", 1, 1, 2024, 0, 0, 0, "21 20 19 20 |"},
        {"[%D]", 4, 3, 2024, 0, 0, 0, "[]"},   // Monday has no name here
        {"%N %N", 1, 3, 2024, 0, 0, 0, "1st 1st"},
        {"%03N", 2, 3, 2024, 0, 0, 0, "002"},  // no name: the number, with the piece's width
        {"%O %Q %-6Q|", 1, 3, 2024, 0, 0, 0, "March Mar Mar   |"},
        {"[%O]", 1, 4, 2024, 0, 0, 0, "[]"},
        {"%u", 1, 1, 2024, 0, 0, 0, "0"},
        {"no codes", 1, 1, 2024, 0, 0, 0, "no codes"},
        {"\\%n %% \\\\", 1, 1, 2024, 0, 0, 0, "%n % \\"},
        {"trailing \\", 1, 1, 2024, 0, 0, 0, "trailing "},
        // Unknown letters and malformed pieces write their '%' and go on as plain text.
        {"%k %5z %..5n %", 7, 1, 2024, 0, 0, 0, "%k %5z %..5n %"},
        {"%99999n", 7, 1, 2024, 0, 0, 0, "%99999n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.d, c.m, c.y, c.hh, c.mm, c.ss), c.expected) << c.format;
}

TEST_F(DateTimeTest, NamedFormatsAndDefaults) {
    int d = 0, m = 0, y = 0;
    Locale_DefaultDate(nullptr, &d, &m, &y);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(y, 1980);
    int hh = 9, mm = 9, ss = 9;
    Locale_DefaultTime(nullptr, &hh, &mm, &ss);
    EXPECT_EQ(hh + mm + ss, 0);

    EXPECT_STREQ(Locale_FormatShortDate(5, 3, 2024), "5/3/2024");
    EXPECT_STREQ(Locale_FormatLongDate(13, 12, 2026), "Sunday 13  2026");  // through "Defaults."; no December name
    EXPECT_STREQ(Locale_FormatShortTime(13, 5, 0), "1:05 PM");
    EXPECT_EQ(Locale_FormatLongTime(1, 2, 3), nullptr);  // no "Time.Formats.Long" anywhere
    const TQ_LOCALE* record = Locale_Current();
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->FormatShortDate(1, 3, 2024), "1/3/2024");
}

TEST_F(DateTimeTest, OutOfRangeFields) {
    EXPECT_EQ(Format("%n", 1, 13, 2024), "(null)");
    EXPECT_EQ(Format("%n", 1, 255, 2024), "(null)");
    EXPECT_EQ(Format("%n", 1, 0, 2024), "(null)");
    EXPECT_EQ(Format("%o", 1, 269, 2024), "(null)");  // 269 taken as 8 bits is 13
    EXPECT_EQ(Format("%n/%o", 257, 258, 2024), "1/2");   // day and month are 8-bit values
    // Outside 1939..2099 the weekday is still a weekday number.
    for (int year : {1, 1800, 1900, 2150, 9999, -5}) {
        const std::string weekday = Format("%d", 1, 1, year);
        EXPECT_TRUE(weekday.size() == 1 && weekday[0] >= '1' && weekday[0] <= '7') << year << " " << weekday;
    }
}

TEST_F(DateTimeTest, OutputLongerThanTheBufferIsCut) {
    std::string format;
    for (int i = 0; i < 10; ++i) format += "%4000n";
    const std::string out = Format(format.c_str(), 1, 1, 2024);
    EXPECT_EQ(out.size(), 8191u);
}

}  // namespace
