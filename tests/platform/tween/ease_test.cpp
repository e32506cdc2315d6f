#include <gtest/gtest.h>

#include "platform/tween/ease.h"

using namespace platform;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, AtFixedPoints) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << EnumToString(c.ease) << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(Table, EaseValues,
                         testing::Values(EaseCase{Ease::Linear, 0, 0}, EaseCase{Ease::Linear, 0.25f, 0.25f},
                                         EaseCase{Ease::Linear, 1, 1}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                         EaseCase{Ease::InQuad, 0.9f, 0.81f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                         EaseCase{Ease::OutQuad, 0.1f, 0.19f}, EaseCase{Ease::OutBack, 0, 0},
                                         EaseCase{Ease::OutBack, 0.5f, 1.0877f}, EaseCase{Ease::OutBack, 0.8f, 1.0465f},
                                         EaseCase{Ease::OutBack, 1, 1}, EaseCase{Ease::OutCirc, 0, 0},
                                         EaseCase{Ease::OutCirc, 0.5f, 0.8660f}, EaseCase{Ease::OutCirc, 1, 1},
                                         EaseCase{Ease::InBack, 0, 0}, EaseCase{Ease::InBack, 0.5f, -0.0877f},
                                         EaseCase{Ease::InBack, 0.2f, -0.0465f}, EaseCase{Ease::InBack, 1, 1},
                                         // Progress outside 0..1 is held at the ends.
                                         EaseCase{Ease::InQuad, -0.5f, 0}, EaseCase{Ease::OutBack, 1.5f, 1}));

TEST(Ease, NamesParseForDesignData) {
    EXPECT_EQ(EnumParse<Ease>("OutBack"), Ease::OutBack);
    EXPECT_EQ(EnumParse<Ease>("InQuad"), Ease::InQuad);
    EXPECT_FALSE(EnumParse<Ease>("Bounce").has_value());
}

}  // namespace
