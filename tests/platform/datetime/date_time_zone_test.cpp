#include "platform/datetime/date_time.h"

#include "date_time_printing.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;
using platform::testing::kEasternWithSummerTime;
using platform::testing::kNineHoursAhead;
using platform::testing::ScopedTimeZone;

namespace {

struct ConversionCase {
    std::string what;
    DateTime from;
    DateTime to;
};

DateTime Utc(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc);
}

DateTime Local(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
}

void ExpectSameInstantAndKind(const DateTime& actual, const DateTime& expected, const std::string& what) {
    EXPECT_EQ(actual, expected) << what;
    EXPECT_EQ(actual.Kind(), expected.Kind()) << what;
}

}  // namespace

TEST(DateTimeZone, ConversionsFollowTheKind) {
    const ScopedTimeZone zone(kNineHoursAhead);
    const DateTime unspecified(2024, 1, 1, 12, 0, 0);
    const ConversionCase toLocal[] = {
        {"Utc", Utc(2024, 1, 1, 0, 0), Local(2024, 1, 1, 9, 0)},
        {"Unspecified is read as UTC", unspecified, Local(2024, 1, 1, 21, 0)},
        {"Local stays", Local(2024, 1, 1, 9, 0), Local(2024, 1, 1, 9, 0)},
        {"MaxValue clamps", DateTime::MaxValue, DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local)},
    };
    for (const auto& c : toLocal) ExpectSameInstantAndKind(c.from.ToLocalTime(), c.to, "ToLocalTime of " + c.what);
    const ConversionCase toUniversal[] = {
        {"Local", Local(2024, 1, 1, 9, 0), Utc(2024, 1, 1, 0, 0)},
        {"Unspecified is read as local", unspecified, Utc(2024, 1, 1, 3, 0)},
        {"Utc stays", Utc(2024, 1, 1, 0, 0), Utc(2024, 1, 1, 0, 0)},
        {"MinValue clamps", DateTime::MinValue, DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Utc)},
    };
    for (const auto& c : toUniversal) {
        ExpectSameInstantAndKind(c.from.ToUniversalTime(), c.to, "ToUniversalTime of " + c.what);
    }
}

TEST(DateTimeZone, SummerTimeTransitions) {
    const ScopedTimeZone zone(kEasternWithSummerTime);
    const ConversionCase toUniversal[] = {
        {"winter", Local(2024, 1, 15, 12, 0), Utc(2024, 1, 15, 17, 0)},
        {"summer", Local(2024, 7, 1, 12, 0), Utc(2024, 7, 1, 16, 0)},
        {"a skipped time reads as standard time", Local(2024, 3, 10, 2, 30), Utc(2024, 3, 10, 7, 30)},
        {"a repeated time reads as standard time", Local(2024, 11, 3, 1, 30), Utc(2024, 11, 3, 6, 30)},
        {"just before the spring change", Local(2024, 3, 10, 1, 59), Utc(2024, 3, 10, 6, 59)},
        {"just after the spring change", Local(2024, 3, 10, 3, 0), Utc(2024, 3, 10, 7, 0)},
    };
    for (const auto& c : toUniversal) ExpectSameInstantAndKind(c.from.ToUniversalTime(), c.to, c.what);
    const ConversionCase toLocal[] = {
        {"the last standard minute", Utc(2024, 3, 10, 6, 59), Local(2024, 3, 10, 1, 59)},
        {"the first summer minute", Utc(2024, 3, 10, 7, 0), Local(2024, 3, 10, 3, 0)},
        {"the first 01:30 of the autumn change", Utc(2024, 11, 3, 5, 30), Local(2024, 11, 3, 1, 30)},
        {"the second 01:30 of the autumn change", Utc(2024, 11, 3, 6, 30), Local(2024, 11, 3, 1, 30)},
    };
    for (const auto& c : toLocal) ExpectSameInstantAndKind(c.from.ToLocalTime(), c.to, c.what);
}

TEST(DateTimeZone, OffsetsInFormats) {
    const ScopedTimeZone zone(kEasternWithSummerTime);
    const DateTime summer = Local(2024, 7, 1, 12, 0);
    const DateTime winter = Local(2024, 1, 15, 12, 0);
    EXPECT_EQ(summer.ToString("o"), "2024-07-01T12:00:00.0000000-04:00");
    EXPECT_EQ(winter.ToString("HH:mmK"), "12:00-05:00");
    EXPECT_EQ(winter.ToString("z|zz|zzz"), "-5|-05|-05:00");
    EXPECT_EQ(DateTime::SpecifyKind(winter, DateTimeKind::Unspecified).ToString("zzz K"), "-05:00 ");
    EXPECT_EQ(DateTime::SpecifyKind(winter, DateTimeKind::Utc).ToString("zzz K"), "+00:00 Z");
    const ScopedTimeZone ahead(kNineHoursAhead);
    EXPECT_EQ(Local(2024, 2, 29, 10, 0).ToString("o"), "2024-02-29T10:00:00.0000000+09:00");
    EXPECT_EQ(Local(2024, 2, 29, 10, 0).ToString("%z"), "+9");
}

TEST(DateTimeZone, ParsedOffsetsBecomeLocalTimes) {
    const ScopedTimeZone zone(kNineHoursAhead);
    const ConversionCase cases[] = {
        {"2024-02-29T10:00:00+00:00", DateTime::Parse("2024-02-29T10:00:00+00:00"), Local(2024, 2, 29, 19, 0)},
        {"2024-02-29T10:00:00-05:30", DateTime::Parse("2024-02-29T10:00:00-05:30"), Local(2024, 3, 1, 0, 30)},
        {"2024-02-29T10:00:00+0900", DateTime::Parse("2024-02-29T10:00:00+0900"), Local(2024, 2, 29, 10, 0)},
        {"2024-02-29T10:00:00+09", DateTime::Parse("2024-02-29T10:00:00+09"), Local(2024, 2, 29, 10, 0)},
        {"o with +01:00", DateTime::ParseExact("2024-02-29T10:00:00.0000000+01:00", "o"), Local(2024, 2, 29, 18, 0)},
        {"zz with -02", DateTime::ParseExact("2024-02-29 10:00 -02", "yyyy-MM-dd HH:mm zz"), Local(2024, 2, 29, 21, 0)},
    };
    for (const auto& c : cases) ExpectSameInstantAndKind(c.from, c.to, c.what);
}

TEST(DateTimeZone, LocalRoundTripKeepsTheInstant) {
    const ScopedTimeZone zone(kEasternWithSummerTime);
    for (const DateTime value : {Local(2024, 7, 1, 12, 0).AddTicks(1), Local(2024, 12, 24, 23, 59)}) {
        const std::string text = value.ToString("o");
        ExpectSameInstantAndKind(DateTime::Parse(text), value, text);
        ExpectSameInstantAndKind(value.ToUniversalTime().ToLocalTime(), value, text);
    }
}
