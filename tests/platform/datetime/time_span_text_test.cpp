#include "platform/datetime/time_span.h"

#include "date_time_printing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace platform;

namespace {

struct SpanFormatCase {
    TimeSpan span;
    std::string format;
    std::string text;
};

struct ParseCase {
    std::string text;
    TimeSpan span;
};

// 1 day, 2:03:04.0567890
const TimeSpan kSample = TimeSpan(1, 2, 3, 4, 56) + TimeSpan(7890);

}  // namespace

TEST(TimeSpanText, ConstantFormat) {
    const SpanFormatCase cases[] = {
        {TimeSpan::Zero, "", "00:00:00"},
        {TimeSpan(1), "", "00:00:00.0000001"},
        {kSample, "", "1.02:03:04.0567890"},
        {-TimeSpan::FromMinutes(90), "", "-01:30:00"},
        {-kSample, "", "-1.02:03:04.0567890"},
        {TimeSpan::MaxValue, "", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "", "-10675199.02:48:05.4775808"},
        {kSample, "c", "1.02:03:04.0567890"},
        {kSample, "T", "1.02:03:04.0567890"},
    };
    for (const auto& c : cases) {
        const std::string text = c.format.empty() ? c.span.ToString() : c.span.ToString(c.format);
        EXPECT_EQ(text, c.text) << c.span.Ticks() << " with \"" << c.format << "\"";
    }
}

TEST(TimeSpanText, GeneralAndCustomFormats) {
    const TimeSpan twoMinutes = TimeSpan(0, 2, 5);
    const SpanFormatCase cases[] = {
        {kSample, "hh\\:mm\\:ss", "02:03:04"},
        {twoMinutes, "mm\\:ss", "02:05"},
        {twoMinutes, "%m", "2"},
        {kSample, "%d", "1"},
        {kSample, "dddd\\.hh", "0001.02"},
        {kSample, "h\\:m\\:s", "2:3:4"},
        {kSample, "ss\\.fff", "04.056"},
        {kSample, "ss\\.fffffff", "04.0567890"},
        {kSample, "ss\\.FFFFFFF", "04.056789"},
        {twoMinutes, "ss\\.FFF", "05."},
        {kSample, "'left 'hh' h'", "left 02 h"},
        {kSample, "\"[\"mm\"]\"", "[03]"},
        {-kSample, "hh\\:mm", "02:03"},
        {kSample, "g", "1:2:03:04.056789"},
        {twoMinutes, "g", "0:02:05"},
        {-twoMinutes, "g", "-0:02:05"},
        {twoMinutes, "G", "0:00:02:05.0000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << "format \"" << c.format << "\"";
}

TEST(TimeSpanText, MalformedFormatsAreRefused) {
    const std::string formats[] = {"hh:mm:ss", "hh mm", "hhh", "mmm", "sss", "ddddddddd", "ffffffff",
                                   "x",        "d",     "'open", "hh\\", "%",  "%%",  "y"};
    for (const auto& format : formats) {
        EXPECT_THROW((void)kSample.ToString(format), std::invalid_argument) << "format \"" << format << "\"";
    }
}

TEST(TimeSpanText, ParseReadsTheConstantForm) {
    const ParseCase cases[] = {
        {"00:00:00", TimeSpan::Zero},
        {"1.02:03:04.0567890", kSample},
        {"-1.02:03:04.0567890", -kSample},
        {"12:30", TimeSpan(12, 30, 0)},
        {"1:2:3", TimeSpan(1, 2, 3)},
        {"  -01:30:00\t", -TimeSpan::FromMinutes(90)},
        {"5", TimeSpan(5, 0, 0, 0)},
        {"-5", TimeSpan(-5, 0, 0, 0)},
        {"00:00:00.5", TimeSpan::FromMilliseconds(500)},
        {"-00:00:00.0000001", TimeSpan(-1)},
        {"10675199.02:48:05.4775807", TimeSpan::MaxValue},
        {"-10675199.02:48:05.4775808", TimeSpan::MinValue},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << "\"" << c.text << "\"";
        EXPECT_EQ(TimeSpan::TryParse(c.text), c.span) << "\"" << c.text << "\"";
    }
}

TEST(TimeSpanText, ConstantFormRoundTrips) {
    const TimeSpan spans[] = {TimeSpan::Zero, kSample, -kSample, TimeSpan(1), TimeSpan(-1), TimeSpan::FromDays(-3.25),
                              TimeSpan::MaxValue, TimeSpan::MinValue};
    for (const TimeSpan span : spans) EXPECT_EQ(TimeSpan::Parse(span.ToString()), span) << span.ToString();
}

TEST(TimeSpanText, MalformedTextIsAFormatErrorAndOversizedPartsAnOverflow) {
    const std::string malformed[] = {"", " ", "abc", "1:", ":30", "1.2", "12:30:", "1:2:3.", "--1:00", "1:00 x",
                                     "+1:00", "1.02:03:04:05", "1,5"};
    for (const auto& text : malformed) {
        EXPECT_THROW((void)TimeSpan::Parse(text), std::invalid_argument) << "\"" << text << "\"";
        EXPECT_EQ(TimeSpan::TryParse(text), std::nullopt) << "\"" << text << "\"";
    }
    const std::string oversized[] = {"24:00", "00:60", "00:00:60", "10675200.00:00:00", "0:0:0.12345678",
                                     "10675199.02:48:05.4775808", "-10675199.02:48:05.4775809"};
    for (const auto& text : oversized) {
        EXPECT_THROW((void)TimeSpan::Parse(text), std::overflow_error) << "\"" << text << "\"";
        EXPECT_EQ(TimeSpan::TryParse(text), std::nullopt) << "\"" << text << "\"";
    }
}

TEST(TimeSpanText, ParseErrorsNameTheText) {
    try {
        (void)TimeSpan::Parse("ten minutes");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"ten minutes\""), std::string::npos) << error.what();
    }
}
