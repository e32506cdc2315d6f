/*
 * Declares the hub between battle events, player clicks and the per-character widgets. Events
 * arrive as shared records in the private handlers, clicks in the public OnClick_ methods, and the
 * widgets are kept in four maps keyed by character id. The toggle flags and the speed sit beside
 * those maps and are read from outside through plain getters. Automatic play is layered on top: a
 * driver built over a slot object, itself built over the skill and ultimate maps, which makes the
 * order of the last members matter.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/auto_play/auto_play_driver.h"
#include "battle/view/camera/camera_shake.h"
#include "battle/view/hud/character_element.h"
#include "battle/view/hud/character_kill_count.h"
#include "battle/view/hud/hud_skill_slots.h"
#include "battle/view/hud/skill_element.h"
#include "battle/view/hud/stop_move_element.h"
#include "data/battle_records/actors/actor_types.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/action_type.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/template_ref.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Play::View::GamePlayCharacter {

// The bottom of the battle screen: one party card, one skill and one ultimate button and one
// stop-move button per character, the kill counter and the battle's toggles (automatic skills,
// automatic booster, automatic option pick, speed, exit, cancel automatic repeat play). It hears the
// battle on the event bus and sends the player's commands back through its cards and buttons.
class UIPlayMainPanel : public platform::Component, public EventDisp::EventSubscriber {
public:
    // Four separate keys for automatic skills, booster, option pick and speed. The text identifies
    // a setting, not the constant's name: the booster's ends in 2, so a search for the constant's
    // spelling misses it.
    static constexpr const char* kAutoPlaySkillKey = "User:AutoPlaySkill";
    static constexpr const char* kAutoPlayBoosterKey = "User:AutoPlayBooster2";
    static constexpr const char* kAutoOptionSelectKey = "User:AutoOptionSelect";
    static constexpr const char* kAutoTimeScaleKey = "User:AutoTimeScale";
    static constexpr const char* kTimeScaleLocale = "Ingame_Auto_TimeScale";
    static constexpr const char* kUnlockMapId = "Chapter_3";
    static constexpr const char* kBoosterTutorialStep = "IngameBoosterUse";

    // Runs the drop-reward animation of a dead monster; the battle screen's drop bar installs it.
    using DropRewardHook = std::function<void(std::shared_ptr<EventDisp::UpdateIngameReward>)>;

    // Returned by reference, so the list needs storage that outlives the call; one built as a
    // local in the override would dangle.
    const EventDisp::EventHandlerList& Handlers() const override;

    void ActiveSkill(SkillType skillType, bool value);
    SkillElement* GetSkillElement(SkillType skillType) const;
    CharacterElement* GetBoosterCharacterElement() const;
    // These getters hand out the raw pointer their Ref gives at that moment. The caller gains no
    // ownership and should ask again rather than keep the pointer.
    UI::QvButton* AutoPlaySkillBt() const { return _autoPlaySkillBt.Get(); }
    UI::QvButton* AutoPlayBoosterBt() const { return _autoPlayBoosterBt.Get(); }
    UI::QvButton* TimeScaleBt() const { return _timeScaleBt.Get(); }
    UI::QvButton* AutoOptionSelectBt() const { return _autoOptionSelectBt.Get(); }
    platform::Button* ExitBt() const { return _exitBt.Get(); }
    platform::Button* AutoNextBt() const { return _autoNextBt.Get(); }
    CharacterKillCount* KillCount() const { return _characterKillCount.Get(); }
    SkillElement* ActivateFeverSkill();

    // Replaces any earlier hook, and an empty function removes it. The hook is stored by value, so
    // whatever it captures by reference or pointer must stay alive until it is replaced or this
    // panel is destroyed.
    void SetDropRewardHook(DropRewardHook hook) { _dropRewardPanel = std::move(hook); }
    // The cameras the skills and super kills shake; none shakes nothing. Valid while they live.
    void SetShakeCameras(CameraShake* battleCamera, CameraShake* uiCamera);

    // The widgets of a character id, or nullptr.
    CharacterElement* Element(const std::string& id) const;
    SkillElement* Skill(const std::string& id) const;
    SkillElement* UltSkill(const std::string& id) const;
    StopMoveElement* StopMove(const std::string& id) const;
    size_t CharacterCount() const { return _elements.Size(); }
    bool AutoPlaySkill() const { return _autoPlaySkill; }
    bool AutoPlayBooster() const { return _autoPlayBooster; }
    float AutoTimeScale() const { return _autoTimeScale; }

    void OnClick_AutoPlaySkill();
    void OnClick_TimeScale();
    void OnClick_AutoPlayBooster();
    void OnClick_AutoOptionSelect();
    void OnClick_Exit();
    void OnClick_AutoNext();

    // Pairs each field's string with its member pointer. Being a member of the class, it can name
    // the private fields, so whoever passes the declarations in needs no access to them.
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The templates and the four roots are marked Required; the buttons, texts and kill
        // counter leave the need at its default. Several entries share a type, so pairing a string
        // with the wrong member, for instance _skillRoot with _ultSkillRoot, still compiles.
        fields.NestedTemplate("_characterElement", &UIPlayMainPanel::_characterElement, platform::Need::Required)
            .NestedTemplate("_skillElement", &UIPlayMainPanel::_skillElement, platform::Need::Required)
            .NestedTemplate("_stopMoveElement", &UIPlayMainPanel::_stopMoveElement, platform::Need::Required)
            .Reference("_root", &UIPlayMainPanel::_root, platform::Need::Required)
            .Reference("_skillRoot", &UIPlayMainPanel::_skillRoot, platform::Need::Required)
            .Reference("_ultSkillRoot", &UIPlayMainPanel::_ultSkillRoot, platform::Need::Required)
            .Reference("_stopMoveRoot", &UIPlayMainPanel::_stopMoveRoot, platform::Need::Required)
            .Reference("_autoPlaySkillBt", &UIPlayMainPanel::_autoPlaySkillBt)
            .Reference("_autoPlayBoosterBt", &UIPlayMainPanel::_autoPlayBoosterBt)
            .Reference("_timeScaleBt", &UIPlayMainPanel::_timeScaleBt)
            .Reference("_autoOptionSelectBt", &UIPlayMainPanel::_autoOptionSelectBt)
            .Reference("_timeScaleText", &UIPlayMainPanel::_timeScaleText)
            .Reference("_timeDisableText", &UIPlayMainPanel::_timeDisableText)
            .Reference("_exitBt", &UIPlayMainPanel::_exitBt)
            .Reference("_autoNextBt", &UIPlayMainPanel::_autoNextBt)
            .Reference("_characterKillCount", &UIPlayMainPanel::_characterKillCount);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The handlers take their record as a shared_ptr by value, so it stays alive for the whole
    // call even if the sender drops its own reference meanwhile.
    void OnStartGame(std::shared_ptr<EventDisp::StartGameParam> param);
    void OnActorSpawn(std::shared_ptr<EventDisp::OnActorSpawnParam> param);
    void OnActorDead(std::shared_ptr<EventDisp::OnActorDeadParam> param);
    void OnCharacterHit(std::shared_ptr<EventDisp::CharacterHitParam> param);
    void OnActorHeal(std::shared_ptr<EventDisp::OnHealParam> param);
    void OnCharacterChangeMaxHp(std::shared_ptr<EventDisp::CharacterChangeMaxHp> param);
    void OnOptionApplied(std::shared_ptr<EventDisp::OnOptionApplied> param);
    void OnAttachBuff(std::shared_ptr<EventDisp::AttachBuffParam> param);
    void OnDetachBuff(std::shared_ptr<EventDisp::DetachBuffParam> param);
    void OnUseAutoSkill(std::shared_ptr<EventDisp::UseAutoSkillParam> param);
    void OnUpdateCharacterTopDamage(std::shared_ptr<EventDisp::OnUpdateCharacterTopDamageParam> param);
    void OnUpdateIngameReward(std::shared_ptr<EventDisp::UpdateIngameReward> param);
    void OnGameResult(std::shared_ptr<EventDisp::GameResultParam> param);
    void OnFeverSkillReady(std::shared_ptr<EventDisp::EventRecord> param);
    void OnFeverSkillReset(std::shared_ptr<EventDisp::EventRecord> param);
    void OnFeverSkillAllCharge(bool active);

    void ShowTimeScale();
    void StatusIcon(Entities::IEntity* entity, int32_t iconId, bool value, const std::string& caption);
    static void SetShown(platform::Component* component, bool shown);
    // T is deduced from the map's Ref type, so the same lookup serves the cards, both kinds of
    // skill button and the stop-move buttons.
    template <class T>
    static T* Find(const InsertionOrderedMap<std::string, platform::Ref<T>>& map, const std::string& id);

    platform::TemplateRef _characterElement;
    platform::TemplateRef _skillElement;
    platform::TemplateRef _stopMoveElement;
    platform::Ref<platform::RectTransform> _root;
    platform::Ref<platform::RectTransform> _skillRoot;
    platform::Ref<platform::RectTransform> _ultSkillRoot;
    platform::Ref<platform::RectTransform> _stopMoveRoot;
    platform::Ref<UI::QvButton> _autoPlaySkillBt;
    platform::Ref<UI::QvButton> _autoPlayBoosterBt;
    platform::Ref<UI::QvButton> _timeScaleBt;
    platform::Ref<UI::QvButton> _autoOptionSelectBt;
    platform::Ref<QvText> _timeScaleText;
    platform::Ref<QvText> _timeDisableText;
    platform::Ref<platform::Button> _exitBt;
    platform::Ref<platform::Button> _autoNextBt;
    platform::Ref<CharacterKillCount> _characterKillCount;
    // A callable, despite its name. It is empty until SetDropRewardHook() runs, and calling an
    // empty std::function throws std::bad_function_call, so test it first.
    DropRewardHook _dropRewardPanel;
    platform::Ref<CameraShake> _battleCamera;

    // All four maps use the character id as key, so one id leads from a card to its buttons.
    // _skills and _ultSkills have the same type, so the compiler does not notice one used for the
    // other.
    InsertionOrderedMap<std::string, platform::Ref<CharacterElement>> _elements;
    InsertionOrderedMap<std::string, platform::Ref<SkillElement>> _skills;
    InsertionOrderedMap<std::string, platform::Ref<SkillElement>> _ultSkills;
    InsertionOrderedMap<std::string, platform::Ref<StopMoveElement>> _stopMoves;
    bool _autoPlaySkill = false;
    bool _autoPlayBooster = false;
    bool _autoOptionSelect = false;
    float _autoTimeScale = 1;
    // Borrowed, not owned: a plain pointer that is null until it is set, so code reading it must
    // allow for null.
    const StaticData::MapDetailInfo* _mapDetailInfo = nullptr;
    // Automatic play works on the buttons, with the same rules as a battle nobody watches.
    HudSkillSlots _skillSlots{_skills, _ultSkills};
    // Members are initialised in declaration order, so the maps must come before _skillSlots and
    // _skillSlots before this driver; moving either up would hand its constructor an object not
    // yet constructed. Destruction runs in reverse, so the driver goes first.
    GSystem::AutoPlayDriver _autoPlay{_skillSlots};
};

}  // namespace QARVO::Play::View::GamePlayCharacter
