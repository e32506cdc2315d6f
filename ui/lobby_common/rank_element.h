#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/material_look.h"
#include "platform/render/sprite_frame.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Lobby::Common {

// A row of stars showing a character's or an item's rank: five ranks to a tier, one star sprite per
// tier, the higher tiers with the star sheen.
class RankElement : public platform::Component {
public:
    using SpritePtr = std::shared_ptr<const platform::SpriteFrame>;

    static constexpr uint8_t kRanksPerTier = 5;
    static constexpr const char* StarMaterial = "UI_Shader_Overtex_Star";

    // Lights `rank` stars, each in the sprite of its tier; with rank 0, the first `maxRank` show empty.
    void SetData(uint8_t rank, uint8_t maxRank);

    static SpritePtr GetOffIcon();
    // The sprite and material of star position `star` for `rank`.
    static std::pair<SpritePtr, const platform::MaterialLook*> GetIcon(uint8_t star, uint8_t rank);
    // How many stars are lit within the rank's tier: 1 to 5 for ranks from 1.
    static int32_t GetRanIdx(uint8_t rank);
    // The tier sprite of a rank: tiers 0 to 2 have one; higher tiers none.
    static SpritePtr GetIcon(uint8_t rank);

    const std::vector<platform::Ref<platform::Image>>& EmptyImages() const { return _rankImages; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_rankImages", &RankElement::_rankImages, platform::Need::Required);
    }

private:
    static SpritePtr TierSprite(int32_t tier);

    std::vector<platform::Ref<platform::Image>> _rankImages;
};

}  // namespace QARVO::Lobby::Common
