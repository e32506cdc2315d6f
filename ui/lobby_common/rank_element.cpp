/*
 * Turns a rank into a row of star images. Static functions work out the tier and sprite for a rank
 * or star position, and SetData applies them to each image. A higher tier replaces stars from the
 * left, so one row can mix two tiers.
 */
#include "ui/lobby_common/rank_element.h"

#include <array>
#include <string_view>

#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Common {
namespace {

constexpr std::string_view kOffStar = "Icon_star_0";
constexpr std::array<std::string_view, 3> kTierStars{"Icon_star_1", "Icon_star_2", "Icon_star_3"};

}  // namespace

RankElement::SpritePtr RankElement::GetOffIcon() { return UI::Constant::GetCommonSprite(kOffStar); }

RankElement::SpritePtr RankElement::TierSprite(int32_t tier) {
    // Tier 3, which the first star reaches at rank 16, has no sprite and gives null.
    if (tier < 0 || tier >= static_cast<int32_t>(kTierStars.size())) return nullptr;
    return UI::Constant::GetCommonSprite(kTierStars[static_cast<size_t>(tier)]);
}

std::pair<RankElement::SpritePtr, const platform::MaterialLook*> RankElement::GetIcon(uint8_t star, uint8_t rank) {
    // Also keeps the subtraction below from going negative.
    if (star >= rank) return {GetOffIcon(), nullptr};
    // For rank 7, stars 0 and 1 give 6 / 5 and 5 / 5, tier 1, while stars 2 to 6 give tier 0.
    const int32_t tier = (rank - star - 1) / kRanksPerTier;
    return {TierSprite(tier), tier == 0 ? nullptr : UI::Constant::GetMaterial(StarMaterial)};
}

// Shifting by one keeps full tiers at 5 instead of 0: rank 5 gives 5 and rank 6 gives 1.
int32_t RankElement::GetRanIdx(uint8_t rank) { return (rank - 1) % kRanksPerTier + 1; }

RankElement::SpritePtr RankElement::GetIcon(uint8_t rank) { return TierSprite((rank - 1) / kRanksPerTier); }

void RankElement::SetData(uint8_t rank, uint8_t maxRank) {
    for (size_t i = 0; i < _rankImages.size(); ++i) {
        platform::Image* image = _rankImages[i].Get();
        if (!image) continue;
        const auto index = static_cast<uint8_t>(i);
        if (rank == 0) {
            image->SetSprite(GetOffIcon());
            image->SetMaterial(nullptr);
            image->Owner().SetActive(index < maxRank);
            continue;
        }
        const auto [sprite, material] = GetIcon(index, rank);
        image->SetSprite(sprite);
        image->SetMaterial(material);
        // Rank 3 of 5 shows three lit and two empty stars and hides the rest.
        image->Owner().SetActive(index < rank || index < maxRank);
    }
}

}  // namespace QARVO::Lobby::Common
