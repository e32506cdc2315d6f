/*
 * Checks which sequence and count values DecodeChangeNotification accepts in a notification's JSON
 * text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/docdb/postgres_change_notification.h"

namespace platform {
namespace {

TEST(ChangeNotification, NumbersThatAreNoWholeNumbersOfTheirRangeAreNoNotification) {
    // Left open on purpose; each tail below completes the object.
    const std::string head = R"({"schema":"qarvo",)";
    // The third value, 9223372036854775808, is one more than a signed 64-bit integer can hold.
    const char* refused[] = {
        R"("sequence":7.5,"count":0})",
        R"("sequence":75555555555555555555555555,"count":0})",
        R"("sequence":9223372036854775808,"count":0})",
        R"("sequence":"7","count":0})",
        R"("sequence":7,"count":-1})",
        R"("sequence":7,"count":1e300})",
    };
    for (const char* tail : refused) EXPECT_FALSE(DecodeChangeNotification("qarvo", head + tail).has_value()) << tail;
    // The lowest 64-bit value must still decode, so a negative sequence is within range while a
    // negative count is not.
    const auto decoded = DecodeChangeNotification("qarvo", head + R"("sequence":-9223372036854775808,"count":0})");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->sequence, INT64_MIN);
}

}  // namespace
}  // namespace platform
