/*
 * Checks how a rank number turns into a row of five stars, both through a live element and through
 * the static helpers it offers. Ranks run in tiers of five: the tier picks the sprite of the lit
 * stars, and the stars not yet lit keep the sprite of the tier below. Row reduces the drawn images
 * to short strings, so that a whole row can be compared at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/app_ui_fixture.h"
#include "platform/ui/templates/ui_template.h"
#include "ui/lobby_common/rank_element.h"

namespace {

using QARVO::Lobby::Common::RankElement;

// One star as drawn: the tier digit of its sprite ("none" without one), "+" for the sheen material; "-"
// when hidden.
std::vector<std::string> Row(const RankElement& element) {
    std::vector<std::string> row;
    for (const auto& image : element.EmptyImages()) {
        if (!image->Owner().ActiveSelf()) {
            row.push_back("-");
            continue;
        }
        // The tier is the last character of the sprite's name, so "Icon_star_2" gives "2"; a
        // sprite with an empty name would make substr throw.
        const std::string tier = image->Sprite() ? image->Sprite()->Name().substr(image->Sprite()->Name().size() - 1) : "none";
        row.push_back(tier + (image->Material() ? "+" : ""));
    }
    return row;
}

class RankStars : public AppUiFixture {};

TEST_F(RankStars, EachRankLightsItsStarsInTheSpriteOfTheirTier) {
    RankElement* element =
        platform::UiTemplates::Find("Common/RankElement")->Instantiate<RankElement>(&GameManager::Instance().PopupCanvas->Owner());
    ASSERT_NE(element, nullptr);
    struct Case {
        int rank;
        int maxRank;
        std::vector<std::string> row;
    };
    // Rank 7 is the second star of tier 2: two stars show "2+" and the other three stay at "1". A
    // maximum of 3 hides the last two stars, while a maximum of 0 hides none. Rank 16 starts a
    // fourth tier that has no sprite, hence "none+".
    const std::vector<Case> cases = {
        {0, 5, {"0", "0", "0", "0", "0"}},     {0, 3, {"0", "0", "0", "-", "-"}},     {3, 5, {"1", "1", "1", "0", "0"}},
        {3, 3, {"1", "1", "1", "-", "-"}},     {5, 0, {"1", "1", "1", "1", "1"}},     {6, 5, {"2+", "1", "1", "1", "1"}},
        {7, 5, {"2+", "2+", "1", "1", "1"}},   {10, 5, {"2+", "2+", "2+", "2+", "2+"}}, {11, 5, {"3+", "2+", "2+", "2+", "2+"}},
        {15, 5, {"3+", "3+", "3+", "3+", "3+"}}, {16, 5, {"none+", "3+", "3+", "3+", "3+"}},
    };
    for (const Case& c : cases) {
        // One element serves all cases, so each call must also undo the previous one, such as
        // showing again the two stars hidden by a maximum of 3.
        element->SetData(static_cast<uint8_t>(c.rank), static_cast<uint8_t>(c.maxRank));
        EXPECT_EQ(Row(*element), c.row) << "rank " << c.rank << " of " << c.maxRank;
    }
}

TEST_F(RankStars, TheTierAndTheLitCountOfARank) {
    struct Case {
        int rank;
        int lit;
        const char* tierSprite;
    };
    // The lit count restarts at 1 after each multiple of five: 5 gives 5, 6 gives 1 and 12 gives
    // 2.
    for (const Case& c : {Case{0, 0, "Icon_star_1"}, Case{1, 1, "Icon_star_1"}, Case{5, 5, "Icon_star_1"}, Case{6, 1, "Icon_star_2"},
                          Case{12, 2, "Icon_star_3"}, Case{15, 5, "Icon_star_3"}, Case{16, 1, ""}}) {
        const auto rank = static_cast<uint8_t>(c.rank);
        EXPECT_EQ(RankElement::GetRanIdx(rank), c.lit) << c.rank;
        // Rank 16 has no icon, and the null result is compared as an empty name.
        const auto sprite = RankElement::GetIcon(rank);
        EXPECT_EQ(sprite ? sprite->Name() : "", c.tierSprite) << c.rank;
    }
    EXPECT_EQ(RankElement::GetOffIcon()->Name(), "Icon_star_0");
}

}  // namespace
