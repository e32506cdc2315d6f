#pragma once

#include <memory>

#include "lobby/shell/common/battle_power_element.h"
#include "lobby/shell/common/stat_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/templates/field_declarations.h"

class StatusComponent;
namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::CharacterPanel::Info {

// The character's stat list with its battle power, and the preview of what one more level or one
// more rank would bring: each main stat's rise in green and the battle power rolling to its new value.
class CharacterStatView : public platform::Component {
public:
    void SetData(std::shared_ptr<QARVO::Model::DB::Character> character);
    platform::Sequence SetLevelUp();
    platform::Sequence SetRankUp();
    void SetCancel();

    // The preview's stats and battle power of a copy of the character at `level` and `rank`.
    static float BuildPreview(StatusComponent& preview, const QARVO::Model::DB::Character& character, int32_t level, uint8_t rank);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_detailStatButton", &CharacterStatView::_detailStatButton)
            .Reference("_attackDamageStat", &CharacterStatView::_attackDamageStat, platform::Need::Required)
            .Reference("_attackSpeedStat", &CharacterStatView::_attackSpeedStat, platform::Need::Required)
            .Reference("_hpStat", &CharacterStatView::_hpStat, platform::Need::Required)
            .Reference("_armor", &CharacterStatView::_armor, platform::Need::Required)
            .Reference("_criticalStat", &CharacterStatView::_criticalStat, platform::Need::Required)
            .Reference("_moveSpeedStat", &CharacterStatView::_moveSpeedStat, platform::Need::Required)
            .Reference("_grDetailStat", &CharacterStatView::_grDetailStat)
            .Reference("_criticalDamageRate", &CharacterStatView::_criticalDamageRate)
            .Reference("_bossDamageRate", &CharacterStatView::_bossDamageRate)
            .Reference("_coolDownRate", &CharacterStatView::_coolDownRate)
            .Reference("_ultCoolDownRate", &CharacterStatView::_ultCoolDownRate)
            .Reference("_armorCrash", &CharacterStatView::_armorCrash)
            .Reference("_superArmorCrash", &CharacterStatView::_superArmorCrash)
            .Reference("_battlePowerElement", &CharacterStatView::_battlePowerElement, platform::Need::Required);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Sequence Preview(int32_t level, uint8_t rank);

    platform::Ref<platform::Button> _detailStatButton;
    platform::Ref<Common::StatElement> _attackDamageStat;
    platform::Ref<Common::StatElement> _attackSpeedStat;
    platform::Ref<Common::StatElement> _hpStat;
    platform::Ref<Common::StatElement> _armor;
    platform::Ref<Common::StatElement> _criticalStat;
    platform::Ref<Common::StatElement> _moveSpeedStat;
    platform::Ref<platform::SceneObject> _grDetailStat;
    platform::Ref<Common::StatElement> _criticalDamageRate;
    platform::Ref<Common::StatElement> _bossDamageRate;
    platform::Ref<Common::StatElement> _coolDownRate;
    platform::Ref<Common::StatElement> _ultCoolDownRate;
    platform::Ref<Common::StatElement> _armorCrash;
    platform::Ref<Common::StatElement> _superArmorCrash;
    platform::Ref<Common::BattlePowerElement> _battlePowerElement;
    std::shared_ptr<QARVO::Model::DB::Character> _character;
    // The preview's status set lives as long as its tweens may read it.
    std::shared_ptr<StatusComponent> preview_;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
