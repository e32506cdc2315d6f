/*
 * Checks how a DateTime turns into text. Tables pair a value and a format with the exact expected
 * output, first for the formats in daily use, then for custom specifiers, then for the one-letter
 * standard formats. A format of a single letter is looked up as a standard format, while longer
 * ones are read specifier by specifier, so the same letter can mean different things. The last
 * test lists formats that must throw.
 */
#include "platform/datetime/date_time.h"

#include "date_time_printing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace platform;

namespace {

// One row: value.ToString(format) must equal text exactly, including separators and padding.
struct FormatCase {
    DateTime value;
    std::string format;
    std::string text;
};

// Thursday 2024-02-29 13:05:09.1234567
const DateTime kAfternoon = DateTime(2024, 2, 29, 13, 5, 9).AddTicks(1'234'567);
// The same second as kAfternoon with a zero fraction, which separates 'F', which drops trailing
// zeros, from 'f', which keeps them.
const DateTime kWholeSecond(2024, 2, 29, 13, 5, 9);

}  // namespace

TEST(DateTimeFormat, TheGamesFormats) {
    const FormatCase cases[] = {
        {kAfternoon, "yyyy-MM-dd(HH-mm-ss)", "2024-02-29(13-05-09)"},
        {kAfternoon, "yyyy-MM-dd", "2024-02-29"},
        {kAfternoon, "HH:mm:ss", "13:05:09"},
        {kAfternoon, "HH-mm", "13-05"},
        {kAfternoon, "yyyy-MM-dd HH:mm:ss", "2024-02-29 13:05:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << "format \"" << c.format << "\"";
    EXPECT_EQ(kAfternoon.ToString(), "2024-02-29 13:05:09");
    // An empty format falls back to the same layout as calling ToString without one.
    EXPECT_EQ(kAfternoon.ToString(""), "2024-02-29 13:05:09");
}

TEST(DateTimeFormat, CustomSpecifiers) {
    // Year 5 shows zero padding, as in "0005", and half past midnight must print as 12:30 AM, not
    // 0:30.
    const DateTime earlyYear(5, 1, 2, 0, 30, 0);
    // A leading '%' makes a lone letter a custom specifier: "%d" gives "29", while plain "d" is
    // the short date. "FFF" on a whole second also removes the dot before it. 'K' prints nothing
    // for an Unspecified value and "Z" for a Utc one. 'T' is no specifier and is copied as it
    // stands.
    const FormatCase cases[] = {
        {kAfternoon, "yy y M d H h hh tt t", "24 24 2 29 13 1 01 PM P"},
        {DateTime(2005, 3, 4), "y|yy|yyy|yyyy|yyyyy", "5|05|2005|2005|02005"},
        {earlyYear, "yyyy-M-d", "0005-1-2"},
        {earlyYear, "h:mm tt", "12:30 AM"},
        {DateTime(2024, 1, 1, 12, 30, 0), "h:mm tt", "12:30 PM"},
        {kAfternoon, "MMM MMMM ddd dddd", "Feb February Thu Thursday"},
        {kAfternoon, "f|ff|fff|fffffff", "1|12|123|1234567"},
        {kAfternoon, "F|FFF|FFFFFFF", "1|123|1234567"},
        {DateTime(2024, 1, 1).AddTicks(1'200'000), "FFFFFFF", "12"},
        {kWholeSecond, "HH:mm:ss.FFF", "13:05:09"},
        {kWholeSecond, "HH:mm:ss.fff", "13:05:09.000"},
        {kAfternoon, "'day' \"d\" \\y yyyy", "day d y 2024"},
        {kAfternoon, "'it''s'", "its"},
        {kAfternoon, "'a\\'b'", "a'b"},
        {kAfternoon, "%d", "29"},
        {kAfternoon, "%M", "2"},
        {kAfternoon, "%h", "1"},
        {kAfternoon, "%y", "24"},
        {kAfternoon, "yyyyTHH", "2024T13"},
        {kAfternoon, "dd/MM/yyyy g", "29/02/2024 A.D."},
        {kAfternoon, "HHH mmm sss", "13 05 09"},
        {kAfternoon, "%K", ""},
        {DateTime::SpecifyKind(kAfternoon, DateTimeKind::Utc), "HH:mmK zzz", "13:05Z +00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << "format \"" << c.format << "\"";
}

TEST(DateTimeFormat, StandardFormats) {
    // Relabels the value without moving the clock time, so "O" differs from the "o" row just by
    // its trailing "Z".
    const DateTime utc = DateTime::SpecifyKind(kAfternoon, DateTimeKind::Utc);
    // "u" and "r" append "Z" and "GMT" even to a value of Unspecified kind; the hour stays 13, so
    // no conversion takes place.
    const FormatCase cases[] = {
        {kAfternoon, "o", "2024-02-29T13:05:09.1234567"},
        {utc, "O", "2024-02-29T13:05:09.1234567Z"},
        {kWholeSecond, "o", "2024-02-29T13:05:09.0000000"},
        {DateTime::MinValue, "o", "0001-01-01T00:00:00.0000000"},
        {DateTime::MaxValue, "o", "9999-12-31T23:59:59.9999999"},
        {kAfternoon, "s", "2024-02-29T13:05:09"},
        {kAfternoon, "u", "2024-02-29 13:05:09Z"},
        {kAfternoon, "d", "02/29/2024"},
        {kAfternoon, "D", "Thursday, 29 February 2024"},
        {kAfternoon, "f", "Thursday, 29 February 2024 13:05"},
        {kAfternoon, "F", "Thursday, 29 February 2024 13:05:09"},
        {kAfternoon, "g", "02/29/2024 13:05"},
        {kAfternoon, "G", "02/29/2024 13:05:09"},
        {kAfternoon, "t", "13:05"},
        {kAfternoon, "T", "13:05:09"},
        {kAfternoon, "r", "Thu, 29 Feb 2024 13:05:09 GMT"},
        {kAfternoon, "M", "February 29"},
        {kAfternoon, "Y", "2024 February"},
        {utc, "U", "Thursday, 29 February 2024 13:05:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << "format \"" << c.format << "\"";
}

TEST(DateTimeFormat, MalformedFormatsAreRefused) {
    // "x" and "H" fail because a lone letter must name a standard format. Fraction runs stop at
    // seven digits, since a tick is a ten-millionth of a second. The rest leave a quote, an escape
    // or a '%' without what must follow it.
    const std::string formats[] = {"x", "H", "fffffffff", "FFFFFFFF", "'open", "\"open", "yyyy\\", "%", "%%", "%'"};
    for (const auto& format : formats) {
        EXPECT_THROW((void)kAfternoon.ToString(format), std::invalid_argument) << "format \"" << format << "\"";
    }
}
