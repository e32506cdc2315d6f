/*
 * Keeps one monster cell's scene references together with the monster it shows and its tap
 * callback. MonsterElementRow uses the SetData overload that takes a wave and a monster by
 * reference, so both must exist there; the other overload takes a pointer, which may be null, and
 * the callback for taps. The accessors return what the references hold at that moment, so callers
 * check the result for null.
 */
#pragma once

#include <functional>

#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/maps/wave_data.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui/popup/base_ui.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Modes {

// A monster of a stage: icon, name, grade tint, and its hp and armour with the wave set's rates.
// The monster book shows it too, with the bare hp and a tap action; no monster gives the empty look.
class MonsterElement : public UI::BaseUI {
public:
    using OnClick = std::function<void(const ::MonsterData&)>;

    void SetData(const ::WaveData& waveData, const ::MonsterData& monster);
    void SetData(const ::MonsterData* monster, OnClick onClick);
    void SetEmpty(bool empty);
    void OnClick_Monster();

    const ::MonsterData* Monster() const { return _monsterData; }
    platform::Image* Icon() const { return _monsterIcon.Get(); }
    platform::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    QvText* HpText() const { return _hp.Get(); }
    QvText* ArmorText() const { return _armor.Get(); }

    // Icon, name, hp and armour are declared Required; the canvas group, _grMonster, grade image
    // and button are not. The strings are separate from the member names, so renaming a member
    // does not rename its declared field.
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &MonsterElement::_canvasGroup)
            .Reference("_grMonster", &MonsterElement::_grMonster)
            .Reference("_monsterIcon", &MonsterElement::_monsterIcon, platform::Need::Required)
            .Reference("_name", &MonsterElement::_name, platform::Need::Required)
            .Reference("_grade", &MonsterElement::_grade)
            .Reference("_hp", &MonsterElement::_hp, platform::Need::Required)
            .Reference("_armor", &MonsterElement::_armor, platform::Need::Required)
            .Reference("_bt", &MonsterElement::_bt);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::SceneObject> _grMonster;
    platform::Ref<platform::Image> _monsterIcon;
    platform::Ref<QvText> _name;
    platform::Ref<platform::Image> _grade;
    platform::Ref<QvText> _hp;
    platform::Ref<QvText> _armor;
    platform::Ref<platform::Button> _bt;
    OnClick _onClick;
    // A plain pointer to the monster on show, null until one is set.
    const ::MonsterData* _monsterData = nullptr;
};

}  // namespace QARVO::Lobby::Modes
