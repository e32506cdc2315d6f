#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/pool/pool.h"
#include "platform/render/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/ref.h"
#include "platform/scene/vector3.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/templates/template_ref.h"
#include "player/goods/reward_info.h"
#include "ui/rewards/reward_container_element.h"

class MonsterEntity;

namespace platform {
class SpriteFrame;
}

// The strip of reward cells on the battle screen that the drops of dead monsters fly into. Money and
// consumables keep one cell each for the whole battle, which counts every drop of its kind; each
// dropped item gets cells of its own. A drop's icons burst out of the monster, spin, pause and fly to
// their cells, which open when the icon lands. Main thread only.
//
// Battle positions are world units; the strip lives on a screen canvas, so a world point is placed at
// `_worldOrigin` + point x `_worldUnit` in UI units (the battle camera's framing).
class DropRewardPanel : public platform::Component {
public:
    using BoxCell = QARVO::Common::UI::BoxRewardItemElement;

    static constexpr int32_t kReservedIcons = 15;
    static constexpr float kBossIconSize = 60;
    static constexpr float kIconSize = 50;
    static constexpr float kItemIconGrowth = 10;
    static constexpr float kOffsetSpacing = 0.7f;
    static constexpr float kBurstHeight = 1.5f;
    static constexpr float kBurstSpread = 0.8f;
    static constexpr double kBossPauseSeconds = 0.4;
    static constexpr double kPauseSeconds = 0.2;

    // Shows one drop: a frame routine the caller starts on a component (Show starts it on this one).
    // The monster is read once, at the start; it may be gone by the time the icons fly.
    platform::FrameRoutine SetData(std::shared_ptr<const QARVO::StaticData::RewardInfo> rewardInfo, const MonsterEntity* deadMonsterEntity);
    void Show(std::shared_ptr<const QARVO::StaticData::RewardInfo> rewardInfo, const MonsterEntity* deadMonsterEntity);

    // One icon flight from `fromPos` (world units) ending on `element`, whose cell opens on landing.
    void ShowIcon(platform::Vector3 fromPos, std::shared_ptr<const platform::SpriteFrame> icon, float posX, platform::Vector2 to,
                  BoxCell* element, float iconSize, bool isBoss);
    // `count` offsets spaced by `iconSize`, centred on 0.
    static std::vector<float> GetIconPositions(int32_t count, float iconSize);
    platform::Image* CreateIcon();

    // The battle's cell of a money kind (its name) or a consumable (its id); nullptr when it has none.
    BoxCell* CellOf(const std::string& key) const;
    size_t CellCount() const { return _rewardElements.size(); }
    // Icons in flight.
    int32_t FlyingIcons() const { return _flying; }
    // Where a world point shows on the screen.
    platform::Vector2 ToScreen(platform::Vector3 world) const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_iconRoot", &DropRewardPanel::_iconRoot, platform::Need::Required)
            .Reference("_iconTemplate", &DropRewardPanel::_iconTemplate, platform::Need::Required)
            .Value("_easeType", &DropRewardPanel::_easeType)
            .Value("_moveTime", &DropRewardPanel::_moveTime)
            .Reference("_parent", &DropRewardPanel::_parent, platform::Need::Required)
            .NestedTemplate("_rewardElementTemplate", &DropRewardPanel::_rewardElementTemplate, platform::Need::Required)
            .Reference("_plate", &DropRewardPanel::_plate)
            .Value("_worldOrigin", &DropRewardPanel::_worldOrigin)
            .Value("_worldUnit", &DropRewardPanel::_worldUnit);
    }

protected:
    void Awake() override;

private:
    struct Entry {
        std::string key;
        int64_t add = 0;
        QARVO::StaticData::RewardInfo single;
        std::shared_ptr<const platform::SpriteFrame> icon;
    };

    // The stored cell of the entry, made (and waited a frame for) when the battle has none yet.
    platform::FrameRoutine FlyEntry(Entry entry, platform::Vector3 from, float posX, float iconSize, bool isBoss);
    std::vector<platform::Ref<QARVO::Common::UI::RewardElement>> MakeCells(const QARVO::StaticData::RewardInfo& reward, bool useIncomeGold);
    void RebuildLayout();
    void Land(platform::Image* icon, BoxCell* element);

    platform::Ref<platform::RectTransform> _iconRoot;
    platform::Ref<platform::Image> _iconTemplate;
    platform::Ease _easeType = platform::Ease::InBack;
    float _moveTime = 1.5f;
    platform::Ref<platform::RectTransform> _parent;
    platform::TemplateRef _rewardElementTemplate;
    // The strip's backdrop, shown from the first cell on.
    platform::Ref<platform::SceneObject> _plate;
    platform::Vector2 _worldOrigin{540, 1060};
    float _worldUnit = 100;

    std::unique_ptr<Pool<platform::Image*>> _iconPool;
    std::vector<std::pair<std::string, platform::Ref<BoxCell>>> _rewardElements;
    int32_t _flying = 0;
};
