/*
 * Reads and writes Period windows as JSON. Reading only fills the two ends; Init must run
 * afterwards before a missing end counts as open. Untyped reading, its error report and the typed
 * text with "$type" are covered.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/dated_rows.h"
#include "data/json/generic_json_serializer.h"
#include "data/json/json_document.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;

TEST(PeriodJsonTest, AWindowReadsItsEndsAsDateTimes) {
    Period period = ReadJsonDocument<Period>(R"({"Start":"2026-03-01T00:00:00","End":"2026-03-31T23:59:59.5Z"})");
    EXPECT_EQ(period.Start, DateTime(2026, 3, 1));
    // The fraction .5 is half a second, so it reads as 500 milliseconds and not as 5.
    EXPECT_EQ(period.End, DateTime(2026, 3, 31, 23, 59, 59, 500));
    period.Init();
    EXPECT_TRUE(period.InPeriod(DateTime(2026, 3, 31, 23, 59, 59, 500)));
}

TEST(PeriodJsonTest, AWindowWithoutAnEndReadsOpenOnceInitialised) {
    Period period = ReadJsonDocument<Period>(R"({"Start":"2026-03-01T00:00:00Z"})");
    // A missing End stays at MinValue after reading; only Init turns it into OpenEnd.
    EXPECT_EQ(period.End, DateTime::MinValue);
    period.Init();
    EXPECT_EQ(period.End, Period::OpenEnd);
}

TEST(PeriodJsonTest, ATimeWithAnOffsetIsTheSameInstantInUtc) {
    const Period period = ReadJsonDocument<Period>(R"({"Start":"2026-03-01T09:00:00+09:00"})");
    // 09:00 at an offset of +09:00 is midnight UTC, so the offset is subtracted and the kind
    // becomes Utc.
    EXPECT_EQ(period.Start, DateTime(2026, 3, 1));
    EXPECT_EQ(period.Start.Kind(), DateTimeKind::Utc);
}

TEST(PeriodJsonTest, ATextThatIsNoDateTimeIsAReadErrorNamingTheMember) {
    try {
        ReadJsonDocument<Period>(R"({"Start":"soon"})");
        // Reached only if the read did not throw, which would otherwise let the test pass
        // unnoticed.
        FAIL() << "read a window from a text that is no date-time";
    } catch (const JsonReadError& error) {
        EXPECT_NE(std::string(error.what()).find("Start"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("soon"), std::string::npos) << error.what();
    }
}

TEST(PeriodJsonTest, AWindowRoundTripsAsTypedText) {
    Period period;
    period.Start = DateTime(2026, 3, 1, DateTimeKind::Utc);
    period.End = DateTime(2026, 3, 31, 23, 59, 59, 999, DateTimeKind::Utc);
    const std::string text = GenericJsonSerializer::Serialize(period);
    // The exact text is pinned: "$type" comes first, whole seconds have no fraction, and 999
    // milliseconds are written as three digits.
    EXPECT_EQ(text, R"({"$type":"Period, Qarvo.Game","Start":"2026-03-01T00:00:00Z","End":"2026-03-31T23:59:59.999Z"})");
    const Period back = GenericJsonSerializer::Deserialize<Period>(text, typeid(Period), 0);
    EXPECT_EQ(back.Start, period.Start);
    EXPECT_EQ(back.End, period.End);
}

}  // namespace
