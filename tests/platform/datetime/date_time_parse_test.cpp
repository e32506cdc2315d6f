/*
 * Checks how text turns into a DateTime, by two routes: ParseExact follows a given format to the
 * letter, and Parse accepts ISO 8601 forms. Each has a Try variant that returns an empty optional
 * where the other throws invalid_argument, and the tables run both variants on the same rows. Kind
 * is compared separately from the value, because DateTime equality ignores it. The last test
 * formats values and reads them back, which ties parsing to formatting.
 */
#include "platform/datetime/date_time.h"

#include "date_time_printing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace platform;

namespace {

// Rows that leave out kind expect Unspecified, so a parser that wrongly labels plain text as Utc
// or Local is caught.
struct ExactCase {
    std::string text;
    std::string format;
    DateTime expected;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

// Both fields appear in the trace, because some texts fail only under the format beside them:
// "13:00" is fine for "HH:mm" but not for "hh:mm".
struct ExactFailure {
    std::string text;
    std::string format;
};

// No format field, as Parse has to recognise the layout by itself. A missing kind again stands for
// Unspecified.
struct IsoCase {
    std::string text;
    DateTime expected;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

// 29 February exists only in leap years, so many rows also exercise the leap-year check.
const DateTime kLeapMorning(2024, 2, 29, 10, 0, 0);

}  // namespace

TEST(DateTimeParse, ParseExactReadsCustomFormats) {
    // Two-digit years split between 29 and 30: "29" becomes 2029 and "30" becomes 1930. 12:05 am
    // is 00:05, while 12:05 P stays 12:05. "FFF" lets the fraction and its dot be absent, but
    // "fff" demands three digits. A bare 'Z' in the format sets Utc, whereas a quoted one is plain
    // text and leaves Unspecified. A repeated field is allowed as long as both values agree.
    const ExactCase cases[] = {
        {"2024-03-05", "yyyy-MM-dd", DateTime(2024, 3, 5)},
        {"2024-02-29(10-00-00)", "yyyy-MM-dd(HH-mm-ss)", kLeapMorning},
        {"2024-02-29 10:00:00", "yyyy-MM-dd HH:mm:ss", kLeapMorning},
        {"29 Feb 2024", "dd MMM yyyy", DateTime(2024, 2, 29)},
        {"february 29, 2024", "MMMM d, yyyy", DateTime(2024, 2, 29)},
        {"Thu 2024-02-29", "ddd yyyy-MM-dd", DateTime(2024, 2, 29)},
        {"Thursday 2024-02-29", "dddd yyyy-MM-dd", DateTime(2024, 2, 29)},
        {"1/2/24", "M/d/yy", DateTime(2024, 1, 2)},
        {"12/31/29", "MM/dd/yy", DateTime(2029, 12, 31)},
        {"1/2/30", "M/d/yy", DateTime(1930, 1, 2)},
        {"2024-01-01 07:05 PM", "yyyy-MM-dd hh:mm tt", DateTime(2024, 1, 1, 19, 5, 0)},
        {"2024-01-01 12:05 am", "yyyy-MM-dd h:mm tt", DateTime(2024, 1, 1, 0, 5, 0)},
        {"2024-01-01 12:05 P", "yyyy-MM-dd h:mm t", DateTime(2024, 1, 1, 12, 5, 0)},
        {"2024-01-01 10:00:00", "yyyy-MM-dd HH:mm:ss.FFF", DateTime(2024, 1, 1, 10, 0, 0)},
        {"2024-01-01 10:00:00.25", "yyyy-MM-dd HH:mm:ss.FFF", DateTime(2024, 1, 1, 10, 0, 0, 250)},
        {"2024-01-01 10:00:00.250", "yyyy-MM-dd HH:mm:ss.fff", DateTime(2024, 1, 1, 10, 0, 0, 250)},
        {"2024-02-29T10:00:00", "s", kLeapMorning},
        {"2024-02-29T10:00:00.0000000", "o", kLeapMorning},
        {"2024-02-29T10:00:00.0000000Z", "o", kLeapMorning, DateTimeKind::Utc},
        {"2024-02-29T10:00:00Z", "yyyy-MM-ddTHH:mm:ssZ", kLeapMorning, DateTimeKind::Utc},
        {"2024-02-29T10:00:00Z", "yyyy-MM-ddTHH:mm:ss'Z'", kLeapMorning},
        {"2024 2024-02-29", "yyyy yyyy-MM-dd", DateTime(2024, 2, 29)},
        {"2024", "yyyy", DateTime(2024, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" as \"" + c.format + "\"");
        const DateTime parsed = DateTime::ParseExact(c.text, c.format);
        EXPECT_EQ(parsed, c.expected);
        EXPECT_EQ(parsed.Kind(), c.kind);
        // Compares an optional with a plain value: an empty optional is unequal to every DateTime,
        // so a failed parse fails here too.
        EXPECT_EQ(DateTime::TryParseExact(c.text, c.format), c.expected);
    }
}

TEST(DateTimeParse, ParseExactRefusesTextOffTheFormat) {
    // Some rows have the right shape but contradict themselves: 29 February 2024 was a Thursday,
    // not a Friday, and "2024 2025" gives two years. Others miss by a digit or a space, since
    // ParseExact neither trims text nor accepts "3" for "MM".
    const ExactFailure cases[] = {
        {"2024-3-5", "yyyy-MM-dd"},
        {" 2024-03-05", "yyyy-MM-dd"},
        {"2024-03-05 ", "yyyy-MM-dd"},
        {"", "yyyy-MM-dd"},
        {"20240305", "yyyy-MM-dd"},
        {"24-03-05", "yyyy-MM-dd"},
        {"abcd-ef-gh", "yyyy-MM-dd"},
        {"2024-02-30", "yyyy-MM-dd"},
        {"2023-02-29", "yyyy-MM-dd"},
        {"2024-13-01", "yyyy-MM-dd"},
        {"0000-01-01", "yyyy-MM-dd"},
        {"Fri 2024-02-29", "ddd yyyy-MM-dd"},
        {"Thurs 2024-02-29", "ddd yyyy-MM-dd"},
        {"13:00 PM", "HH:mm tt"},
        {"24:00", "HH:mm"},
        {"10:60", "HH:mm"},
        {"13:00", "hh:mm"},
        {"10:00:00.12", "HH:mm:ss.fff"},
        {"2024 2025-01-01", "yyyy yyyy-MM-dd"},
        {"2024-02-29T10:00:00+15:00", "yyyy-MM-ddTHH:mm:sszzz"},
        {"2024-02-29T10:00:00ZZ", "o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" as \"" + c.format + "\"");
        EXPECT_THROW((void)DateTime::ParseExact(c.text, c.format), std::invalid_argument);
        EXPECT_EQ(DateTime::TryParseExact(c.text, c.format), std::nullopt);
    }
}

TEST(DateTimeParse, ParseExactErrorsNameTheTextAndTheFormat) {
    try {
        (void)DateTime::ParseExact("2024-3-5", "yyyy-MM-dd");
        // Reached only when ParseExact returns normally; without it, a call that did not throw
        // would pass unnoticed.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        // The quotes are part of the search, so the message has to show where the text begins and
        // ends.
        EXPECT_NE(message.find("\"2024-3-5\""), std::string::npos) << message;
        EXPECT_NE(message.find("\"yyyy-MM-dd\""), std::string::npos) << message;
    }
    EXPECT_THROW((void)DateTime::ParseExact("x", "'open"), std::invalid_argument);
    EXPECT_THROW((void)DateTime::ParseExact("x", ""), std::invalid_argument);
    // A malformed format also gives an empty optional, so callers of the Try variant need no
    // exception handling for it.
    EXPECT_EQ(DateTime::TryParseExact("x", "'open"), std::nullopt);
}

TEST(DateTimeParse, MissingDatePartsTakeDefaults) {
    const DateTime timeOnly = DateTime::ParseExact("10:30", "HH:mm");
    // Read after the parse, so midnight may fall between the two. In that case timeOnly carries
    // the day before, which is why yesterday is accepted as well.
    const DateTime today = DateTime::Today();
    EXPECT_TRUE(timeOnly.Date() == today || timeOnly.Date() == today.AddDays(-1)) << timeOnly.ToString();
    EXPECT_EQ(timeOnly.TimeOfDay(), TimeSpan(10, 30, 0));
    const DateTime monthAndDay = DateTime::ParseExact("03-05", "MM-dd");
    EXPECT_EQ(monthAndDay.Month(), 3);
    EXPECT_EQ(monthAndDay.Day(), 5);
    // The text has no year, so the result depends on when the test runs, and only a lower limit
    // can be checked.
    EXPECT_GE(monthAndDay.Year(), 2024);
    EXPECT_EQ(DateTime::ParseExact("2024-07", "yyyy-MM"), DateTime(2024, 7, 1));
}

TEST(DateTimeParse, ParseReadsIso8601) {
    // Digits beyond the seventh are rounded to the nearest tick: .12345678 gives 1,234,568 ticks
    // and .123456749 gives 1,234,567. Rounding may carry, so .99999999 becomes the next full
    // second. Surrounding whitespace is skipped, a comma may stand for the decimal point, and 't'
    // and 'z' may be lower case.
    const IsoCase cases[] = {
        {"2024-02-29T10:00:00", kLeapMorning},
        {"2024-02-29", DateTime(2024, 2, 29)},
        {"2024-02-29T10:00", kLeapMorning},
        {"2024-02-29 10:00:00", kLeapMorning},
        {"  2024-02-29T10:00:00\n", kLeapMorning},
        {"2024-02-29T10:00:00.5", kLeapMorning.AddMilliseconds(500)},
        {"2024-02-29T10:00:00,5", kLeapMorning.AddMilliseconds(500)},
        {"2024-02-29T10:00:00.1234567", kLeapMorning.AddTicks(1'234'567)},
        {"2024-02-29T10:00:00.12345678", kLeapMorning.AddTicks(1'234'568)},
        {"2024-02-29T10:00:00.123456749", kLeapMorning.AddTicks(1'234'567)},
        {"2024-02-29T10:00:00.99999999", kLeapMorning.AddSeconds(1)},
        {"2024-02-29T10:00:00Z", kLeapMorning, DateTimeKind::Utc},
        {"2024-02-29t10:00:00z", kLeapMorning, DateTimeKind::Utc},
        {"2024-02-29T10:00:00.250Z", kLeapMorning.AddMilliseconds(250), DateTimeKind::Utc},
        {"0001-01-01T00:00:00Z", DateTime::MinValue, DateTimeKind::Utc},
        {"9999-12-31T23:59:59.9999999", DateTime::MaxValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const DateTime parsed = DateTime::Parse(c.text);
        EXPECT_EQ(parsed, c.expected);
        EXPECT_EQ(parsed.Kind(), c.kind);
        EXPECT_EQ(DateTime::TryParse(c.text), c.expected);
    }
}

TEST(DateTimeParse, ParseRefusesWhatIsNotIso8601) {
    // A time needs at least hours and minutes, both with two digits, and second 60 is refused. The
    // last row looks like a valid time, but its eighth digit rounds it up past DateTime::MaxValue.
    const std::string cases[] = {
        "",
        "hello",
        "2024-2-29",
        "2024-02-30",
        "2024-02-29T",
        "2024-02-29T10",
        "2024-02-29T10:0",
        "2024-02-29T25:00:00",
        "2024-02-29T10:00:60",
        "2024-02-29T10:00:00.",
        "2024-02-29T10:00:00+15:00",
        "2024-02-29T10:00:00+09:0",
        "2024-02-29T10:00:00+09:",
        "2024-02-29T10:00:00ZZ",
        "2024-02-29T10:00:00 Z",
        "2024-02-29X10:00:00",
        "0000-01-01",
        "02/29/2024",
        "9999-12-31T23:59:59.99999999",
    };
    for (const auto& text : cases) {
        EXPECT_THROW((void)DateTime::Parse(text), std::invalid_argument) << "\"" << text << "\"";
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << "\"" << text << "\"";
    }
    try {
        (void)DateTime::Parse("yesterday");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"yesterday\""), std::string::npos) << error.what();
    }
}

TEST(DateTimeParse, RoundTripFormatKeepsValueAndKind) {
    // The values sit at the edges of the format: both ends of the range, a single tick, and 999
    // milliseconds plus 9999 ticks, which fills all seven digits with nines.
    const DateTime values[] = {
        DateTime::MinValue,
        DateTime::MaxValue,
        kLeapMorning.AddTicks(1),
        DateTime(2024, 2, 29, 23, 59, 59, 999, DateTimeKind::Utc).AddTicks(9999),
        DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Utc),
    };
    for (const DateTime value : values) {
        const std::string text = value.ToString("o");
        SCOPED_TRACE(text);
        // Both readers must understand the "o" text, Parse as ISO 8601 and ParseExact through the
        // standard format.
        for (const DateTime parsed : {DateTime::Parse(text), DateTime::ParseExact(text, "o")}) {
            EXPECT_EQ(parsed, value);
            EXPECT_EQ(parsed.Kind(), value.Kind());
        }
    }
    for (const std::string format : {"yyyy-MM-dd(HH-mm-ss)", "yyyy-MM-dd HH:mm:ss", "s", "dddd, dd MMMM yyyy HH:mm:ss"}) {
        // Whole seconds only, since none of these formats prints a fraction and one would be lost.
        // The single-digit day, hour, minute and second need their leading zeros to be read back.
        const DateTime value(2031, 10, 9, 8, 7, 6);
        EXPECT_EQ(DateTime::ParseExact(value.ToString(format), format), value) << format;
    }
}
