#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/docdb/value_order.h"

namespace platform {
namespace {

TEST(ValueOrder, SortsAcrossAndWithinTypes) {
    // Each value sorts strictly before the next.
    const std::vector<Value> ascending = {
        nullptr,
        false,
        true,
        std::nan(""),
        -1.5,
        int64_t{-1},
        0.5,
        int64_t{9007199254740992},
        int64_t{9007199254740993},
        Timestamp{-5},
        Timestamp{5},
        "",
        "A",
        "a",
        "\xc3\xa9",
        Bytes{},
        Bytes{0},
        ValueArray{},
        ValueArray{1},
        ValueArray{1, 2},
        ValueArray{2},
        ValueMap{},
        ValueMap{{"a", 2}},
        ValueMap{{"b", 1}},
    };
    for (size_t i = 0; i + 1 < ascending.size(); ++i) {
        EXPECT_LT(CompareValues(ascending[i], ascending[i + 1]), 0) << "position " << i;
        EXPECT_GT(CompareValues(ascending[i + 1], ascending[i]), 0) << "position " << i;
    }
}

TEST(ValueOrder, NumbersCompareByValueWhateverTheirKind) {
    EXPECT_EQ(CompareValues(1, 1.0), 0);
    EXPECT_EQ(CompareValues(std::nan(""), std::nan("")), 0);
    EXPECT_NE(Value(1), Value(1.0));
}

}  // namespace
}  // namespace platform
