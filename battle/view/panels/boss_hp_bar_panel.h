#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/view/panels/gauge_delta.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

class AliveComponent;
class MonsterEntity;

namespace QARVO::Play::GSystem {
class AliveSystem;
class ManualSystemGroup;
}  // namespace QARVO::Play::GSystem

namespace QARVO::Play::View::BossMonster {

// The large hp bar at the top of the battle screen while a boss is present. It follows the first
// announced boss until that boss leaves the battle, then the next one, showing its name, its hp as
// a short number, the whole percentage and a slider with a draining trail. Main thread only.
//
// The bosses are borrowed from the battle world it heard on WorldInitialize and touched only while
// that world is the published one; otherwise the bar hides, and the next world replaces them.
class BossHpBarPanel : public platform::Component, public EventDisp::EventSubscriber {
public:
    const EventDisp::EventHandlerList& Handlers() const override;

    void Refresh();
    // The boss shown: the current one while set, else the first announced one (showing the bar when
    // that boss has hit points to show); none without bosses.
    MonsterEntity* FindTarget();

    bool IsBossStage() const { return !_bossMonsters.empty(); }
    const MonsterEntity* CurrentTarget() const { return _currentTarget; }
    bool IsShown() const;

    void OnWorldInitialize(const std::shared_ptr<EventDisp::WorldInitializeParam>& param);
    void OnAddBoss(const std::shared_ptr<EventDisp::OnAddBossParam>& param);
    void OnActorRemove(const std::shared_ptr<EventDisp::OnActorParam>& param);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_PartentRect", &BossHpBarPanel::_PartentRect)
            .Reference("_canvasGroup", &BossHpBarPanel::_canvasGroup, platform::Need::Required)
            .Reference("_hpGaugeImage", &BossHpBarPanel::_hpGaugeImage)
            .Reference("_hpGaugeSlider", &BossHpBarPanel::_hpGaugeSlider, platform::Need::Required)
            .Reference("_hpGaugeTail", &BossHpBarPanel::_hpGaugeTail)
            .Reference("_hpGaugeDelta", &BossHpBarPanel::_hpGaugeDelta)
            .Reference("_nameText", &BossHpBarPanel::_nameText)
            .Reference("_hpText", &BossHpBarPanel::_hpText)
            .Reference("_hpRatioText", &BossHpBarPanel::_hpRatioText);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The alive system of the world heard on WorldInitialize while that world is the current one.
    GSystem::AliveSystem* Alive() const;
    AliveComponent* AliveOf(const MonsterEntity& monster) const;
    void SetShown(bool shown);
    void ForgetWorld();

    platform::Ref<platform::RectTransform> _PartentRect;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Image> _hpGaugeImage;
    platform::Ref<platform::Slider> _hpGaugeSlider;
    platform::Ref<platform::Image> _hpGaugeTail;
    platform::Ref<GaugeDelta> _hpGaugeDelta;
    platform::Ref<QvText> _nameText;
    platform::Ref<QvText> _hpText;
    platform::Ref<QvText> _hpRatioText;

    GSystem::ManualSystemGroup* _world = nullptr;
    // In order of announcement.
    std::vector<std::pair<int32_t, MonsterEntity*>> _bossMonsters;
    MonsterEntity* _currentTarget = nullptr;
    int32_t _currentTargetSerial = 0;
    std::string _shownName;
    bool _registered = false;
};

}  // namespace QARVO::Play::View::BossMonster
