/*
 * Keeps the battle screen's party widgets in step with the battle. Awake loads the saved settings,
 * wires the buttons and registers for battle events; each spawned character then gets four
 * widgets, held in maps keyed by its id, through which later events about hits, heals, buffs and
 * death find their target. Events about other actors are dropped, save that their deaths raise the
 * kill count. The panel also owns the automatic-play, speed and exit controls, and passes
 * automatic skill use and fever marks on to a helper that works with slot keys.
 */
#include "battle/view/hud/ui_play_main_panel.h"

#include <initializer_list>
#include <string>

#include "battle/abilities/buffs/ibuff.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/scene/battle_shell.h"
#include "battle/core/systems/ai_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/system_cache.h"
#include "battle/view/cutscene/cut_scene_panel.h"
#include "battle/view/hud/hud_tutorial.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/options/option_data.h"
#include "data/static_data/map_detail_info.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "player/helpers/auto_play_type_helper.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/my_info/my_info.h"
#include "services/analytics/runtix_event.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/message_box/message_box.h"

namespace QARVO::Play::View::GamePlayCharacter {

using EventDisp::EventDpType;

namespace {

bool IsToolMode() { return BattleShell::ToolMode(); }

// Gives nullptr for a monster and for a null entity alike, so handlers test the result once.
CharacterEntity* AsCharacter(Entities::IEntity* entity) { return dynamic_cast<CharacterEntity*>(entity); }

// Each character's widgets are made from one template per kind: named after their character, they
// have a path of their own beside the other characters' ones.
void NameAfterCharacter(std::initializer_list<platform::Component*> widgets, const std::string& characterId) {
    // A widget named Skill made for id 7 becomes Skill_7. The suffix is added on each call, so
    // this runs once, right after the widgets are made, and needs them all to be non-null.
    for (platform::Component* widget : widgets) widget->Owner().SetName(widget->Owner().Name() + "_" + characterId);
}

}  // namespace

const EventDisp::EventHandlerList& UIPlayMainPanel::Handlers() const {
    // Built on the first call and shared by later ones; it holds member functions and no panel, so
    // it does not depend on which instance asked first.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::StartGame, &UIPlayMainPanel::OnStartGame)
                                                            .On(EventDpType::ActorSpawn, &UIPlayMainPanel::OnActorSpawn)
                                                            .On(EventDpType::ActorDead, &UIPlayMainPanel::OnActorDead)
                                                            .On(EventDpType::CharacterHit, &UIPlayMainPanel::OnCharacterHit)
                                                            .On(EventDpType::ActorHeal, &UIPlayMainPanel::OnActorHeal)
                                                            .On(EventDpType::CharacterChangeMaxHp, &UIPlayMainPanel::OnCharacterChangeMaxHp)
                                                            .On(EventDpType::OptionApplied, &UIPlayMainPanel::OnOptionApplied)
                                                            .On(EventDpType::AttachBuff, &UIPlayMainPanel::OnAttachBuff)
                                                            .On(EventDpType::DetachBuff, &UIPlayMainPanel::OnDetachBuff)
                                                            .On(EventDpType::UseAutoSkill, &UIPlayMainPanel::OnUseAutoSkill)
                                                            .On(EventDpType::UpdateCharacterTopDamage, &UIPlayMainPanel::OnUpdateCharacterTopDamage)
                                                            .On(EventDpType::UpdateIngameReward, &UIPlayMainPanel::OnUpdateIngameReward)
                                                            .On(EventDpType::GameResult, &UIPlayMainPanel::OnGameResult)
                                                            .On(EventDpType::FeverSkillReady, &UIPlayMainPanel::OnFeverSkillReady)
                                                            .On(EventDpType::FeverSkillReset, &UIPlayMainPanel::OnFeverSkillReset)
                                                            .On(EventDpType::FeverSkillAllCharge, &UIPlayMainPanel::OnFeverSkillAllCharge);
    return handlers;
}

// Accepts nullptr, so callers can pass a reference's Get() without testing it.
void UIPlayMainPanel::SetShown(platform::Component* component, bool shown) {
    if (component != nullptr) component->Owner().SetActive(shown);
}

// Gives nullptr both for an unknown id and for an entry whose widget is no longer there, so
// callers need a single test.
template <class T>
T* UIPlayMainPanel::Find(const InsertionOrderedMap<std::string, platform::Ref<T>>& map, const std::string& id) {
    const platform::Ref<T>* found = map.Find(id);
    return found != nullptr ? found->Get() : nullptr;
}

CharacterElement* UIPlayMainPanel::Element(const std::string& id) const { return Find(_elements, id); }
SkillElement* UIPlayMainPanel::Skill(const std::string& id) const { return Find(_skills, id); }
SkillElement* UIPlayMainPanel::UltSkill(const std::string& id) const { return Find(_ultSkills, id); }
StopMoveElement* UIPlayMainPanel::StopMove(const std::string& id) const { return Find(_stopMoves, id); }

void UIPlayMainPanel::Awake() {
    // Empties the four rows of whatever the layout placed there, so that they hold only the
    // widgets OnActorSpawn makes.
    for (const auto* root : {&_root, &_skillRoot, &_ultSkillRoot, &_stopMoveRoot}) {
        if (platform::RectTransform* live = root->Get()) {
            for (platform::SceneObject* child : live->Owner().Children()) platform::Destroy(child);
        }
    }
    if (auto* bt = _autoPlaySkillBt.Get()) bt->onClick.AddListener([this] { OnClick_AutoPlaySkill(); });
    if (auto* bt = _timeScaleBt.Get()) bt->onClick.AddListener([this] { OnClick_TimeScale(); });
    if (auto* bt = _autoPlayBoosterBt.Get()) bt->onClick.AddListener([this] { OnClick_AutoPlayBooster(); });
    if (auto* bt = _autoOptionSelectBt.Get()) bt->onClick.AddListener([this] { OnClick_AutoOptionSelect(); });
    if (auto* bt = _exitBt.Get()) bt->onClick.AddListener([this] { OnClick_Exit(); });
    if (auto* bt = _autoNextBt.Get()) bt->onClick.AddListener([this] { OnClick_AutoNext(); });

    // The defaults apply until the player has changed a setting: everything automatic off and
    // normal speed. The lines below read these values, so they have to be loaded first.
    _autoPlaySkill = PlayerPrefsManager::Get<bool>(kAutoPlaySkillKey, false);
    _autoPlayBooster = PlayerPrefsManager::Get<bool>(kAutoPlayBoosterKey, false);
    _autoOptionSelect = PlayerPrefsManager::Get<bool>(kAutoOptionSelectKey, false);
    _autoTimeScale = PlayerPrefsManager::Get<float>(kAutoTimeScaleKey, 1.0f);

    if (auto* bt = _autoPlaySkillBt.Get()) bt->SetEnable(_autoPlaySkill, true);
    if (auto* bt = _autoPlayBoosterBt.Get()) bt->SetEnable(_autoPlayBooster, true);
    // The battle clock takes the saved speed as well as the caption; otherwise the button could
    // show double speed over a battle at normal speed.
    PlayTimeInfo::SetTimeSace(_autoTimeScale);
    ShowTimeScale();

    // The automatic skill and booster switches appear once the unlock map has been cleared; tool
    // mode shows them regardless.
    const bool toggles = IsToolMode() || MyInfo::IsClearMap(kUnlockMapId);
    SetShown(_autoPlaySkillBt.Get(), toggles);
    SetShown(_autoPlayBoosterBt.Get(), toggles);
    SetShown(_autoNextBt.Get(), AutoPlayTypeHelper::IsAutoPlay(MyInfo::AutoPlayType()));
    // Registered last because the handlers use the settings loaded above; a spawn, for example,
    // copies the automatic flags into the new widgets.
    EventDisp::EventDispatcher::Instance().Register(*this);
}

void UIPlayMainPanel::OnDestroy() {
    for (const auto* button : {&_autoPlaySkillBt, &_autoPlayBoosterBt}) {
        if (auto* bt = button->Get()) bt->onClick.RemoveAllListeners();
    }
    for (const auto* button : {&_exitBt, &_autoNextBt}) {
        if (auto* bt = button->Get()) bt->onClick.RemoveAllListeners();
    }
    // The dispatcher was given this panel in Awake and must let go of it before the panel is gone.
    EventDisp::EventDispatcher::Instance().Unregister(*this);
}

void UIPlayMainPanel::SetShakeCameras(CameraShake* battleCamera, CameraShake* uiCamera) {
    // Kept for characters that spawn later, while the loop below serves the buttons that exist
    // already. Together they make the order of this call and the spawns irrelevant.
    _battleCamera = battleCamera;
    if (CharacterKillCount* kills = _characterKillCount.Get()) kills->SetShakeCamera(uiCamera);
    for (const auto* map : {&_skills, &_ultSkills}) {
        for (const auto& [id, skill] : *map) {
            if (SkillElement* live = skill.Get()) live->SetShakeCamera(battleCamera);
        }
    }
}

void UIPlayMainPanel::ShowTimeScale() {
    // The speed is one argument of the caption: "x1", "x2" in the shipped texts.
    const std::vector<LocaleArg> args{LocaleArg(_autoTimeScale)};
    if (QvText* text = _timeScaleText.Get()) text->SetLocale(kTimeScaleLocale, args);
    if (QvText* text = _timeDisableText.Get()) text->SetLocale(kTimeScaleLocale, args);
    // Lit for any speed above normal, so 2 lights the button and 1 does not.
    if (auto* bt = _timeScaleBt.Get()) bt->SetEnable(_autoTimeScale > 1, true);
}

// Shows or hides a whole row of buttons; a skill type other than these two changes nothing.
void UIPlayMainPanel::ActiveSkill(SkillType skillType, bool value) {
    if (skillType == SkillType::Skill) {
        if (auto* root = _skillRoot.Get()) root->Owner().SetActive(value);
    } else if (skillType == SkillType::UltSkill) {
        if (auto* root = _ultSkillRoot.Get()) root->Owner().SetActive(value);
    }
}

SkillElement* UIPlayMainPanel::GetSkillElement(SkillType skillType) const {
    // Any type other than Skill reads the ultimates.
    const auto& map = skillType == SkillType::Skill ? _skills : _ultSkills;
    if (map.Empty()) return nullptr;
    // The last entry of an insertion-ordered map, so the button of the character added most
    // recently; the empty check above keeps end() - 1 valid.
    return (map.end() - 1)->second.Get();
}

// The first live element whose booster is on, in the order the characters were added.
CharacterElement* UIPlayMainPanel::GetBoosterCharacterElement() const {
    for (const auto& [id, element] : _elements) {
        if (CharacterElement* live = element.Get(); live != nullptr && live->IsBoosterOn) return live;
    }
    return nullptr;
}

void UIPlayMainPanel::OnStartGame(std::shared_ptr<EventDisp::StartGameParam> param) {
    _mapDetailInfo = param ? param->MapDetailInfo : nullptr;
    // Only maps whose main group is Infinity offer the automatic option choice. Without map info
    // the battle counts as one of the others, and the switch is hidden.
    const bool endless = _mapDetailInfo != nullptr && MapGroupTypeHelper::GetMainGroupType(_mapDetailInfo->GroupType) == MapGroupType::Infinity;
    if (!endless) {
        SetShown(_autoOptionSelectBt.Get(), false);
        return;
    }
    if (auto* bt = _autoOptionSelectBt.Get()) bt->SetEnable(_autoOptionSelect, true);
    SetShown(_autoOptionSelectBt.Get(), true);
    // Hands the saved choice over at the start, as the click handler otherwise does so only when
    // the player changes it.
    RuntixEvent::Instance().SetAutoSelectOption(_autoOptionSelect);
}

void UIPlayMainPanel::OnActorSpawn(std::shared_ptr<EventDisp::OnActorSpawnParam> param) {
    CharacterEntity* character = param ? AsCharacter(param->ActorEntity) : nullptr;
    if (character == nullptr) return;
    GSystem::ManagerCacheSystem* cache = param->Cache;
    // The automatic ultimate waits for the cut-in gate.
    if (cache != nullptr && cache->AISystem() != nullptr) cache->AISystem()->SetCutSceneReady([] { return CutScenePanel::IsReady; });

    const std::string& id = character->Id;
    // Widgets are made once per id; a character that spawns again under a known id reuses them and
    // only has its data set anew.
    if (Element(id) == nullptr) {
        auto* element = _characterElement.Instantiate<CharacterElement>(&_root->Owner());
        auto* skill = _skillElement.Instantiate<SkillElement>(&_skillRoot->Owner());
        auto* ult = _skillElement.Instantiate<SkillElement>(&_ultSkillRoot->Owner());
        auto* stop = _stopMoveElement.Instantiate<StopMoveElement>(&_stopMoveRoot->Owner());
        // All four or none: if one template fails, the widgets already made are destroyed and the
        // maps stay untouched. The code below relies on this when it uses all four lookups without
        // a test.
        if (element == nullptr || skill == nullptr || ult == nullptr || stop == nullptr) {
            platform::Log::Error("[UIPlayMainPanel] the party widgets could not be made for " + id);
            for (platform::Component* made : std::initializer_list<platform::Component*>{element, skill, ult, stop}) {
                if (made != nullptr) platform::Destroy(made->Owner());
            }
            return;
        }
        NameAfterCharacter({element, skill, ult, stop}, id);
        _elements.Set(id, element);
        _skills.Set(id, skill);
        _ultSkills.Set(id, ult);
        _stopMoves.Set(id, stop);
    }
    // Read after the new entry is in the map, so the first character gets 1 and the second 2.
    const auto slot = static_cast<int32_t>(_elements.Size());
    Element(id)->SetData(slot, character, cache, _autoPlayBooster);
    Skill(id)->SetData(ActionType::Skill_1, character, cache, _autoPlaySkill);
    UltSkill(id)->SetData(ActionType::Skill_2, character, cache, _autoPlaySkill);
    StopMove(id)->SetData(character, cache);
    // Covers buttons made after SetShakeCameras was called, which its own loop could not reach.
    Skill(id)->SetShakeCamera(_battleCamera.Get());
    UltSkill(id)->SetShakeCamera(_battleCamera.Get());
    // The skill buttons' SetData only shows the automatic mark, so the character itself has to be
    // told the current setting here.
    character->SetAutoPlay(_autoPlaySkill);
}

void UIPlayMainPanel::OnActorDead(std::shared_ptr<EventDisp::OnActorDeadParam> param) {
    CharacterEntity* character = param ? AsCharacter(param->ActorEntity) : nullptr;
    // Anything that is not a party character counts as a kill, unless its death has the reason
    // Suicide.
    if (character == nullptr) {
        if (param != nullptr && param->Reason == FinishReasonType::Suicide) return;
        if (CharacterKillCount* kills = _characterKillCount.Get()) kills->AddKillCount();
        return;
    }
    const std::string id = character->Id;
    // Looked up before the entries are removed below, as the lookups would find nothing
    // afterwards.
    platform::Component* widgets[] = {Element(id), Skill(id), UltSkill(id), StopMove(id)};
    // Tool mode takes the character off the screen entirely. Removing the entries also lowers the
    // count that gives the next slot number: with three characters and one removed, the next new
    // one gets 3 again.
    if (IsToolMode()) {
        for (platform::Component* widget : widgets) {
            if (widget != nullptr) platform::Destroy(widget->Owner());
        }
        _elements.Remove(id);
        _skills.Remove(id);
        _ultSkills.Remove(id);
        _stopMoves.Remove(id);
        return;
    }
    // In a normal battle the widgets stay and turn grey, so the dead character keeps its place in
    // each row.
    if (CharacterElement* element = Element(id)) element->SetGray(true);
    if (SkillElement* skill = Skill(id)) skill->SetGray(true);
    if (SkillElement* ult = UltSkill(id)) ult->SetGray(true);
    if (StopMoveElement* stop = StopMove(id)) stop->SetGray(true);
}

void UIPlayMainPanel::OnCharacterHit(std::shared_ptr<EventDisp::CharacterHitParam> param) {
    // An id without an element gives nullptr, so a hit that arrives before the widgets exist is
    // ignored.
    CharacterElement* element = param && param->Character ? Element(param->Character->Id) : nullptr;
    if (element == nullptr) return;
    element->UpdateHp();
    element->PlayHit();
}

void UIPlayMainPanel::OnActorHeal(std::shared_ptr<EventDisp::OnHealParam> param) {
    CharacterEntity* character = param ? AsCharacter(param->TargetActor) : nullptr;
    CharacterElement* element = character != nullptr ? Element(character->Id) : nullptr;
    if (element == nullptr) return;
    element->HealHp();
    element->PlayHeal();
}

void UIPlayMainPanel::OnCharacterChangeMaxHp(std::shared_ptr<EventDisp::CharacterChangeMaxHp> param) {
    // A new maximum changes the fill of the bar without a hit or heal animation.
    if (CharacterElement* element = param && param->Character ? Element(param->Character->Id) : nullptr) element->SetHpFill();
}

// The shared path for options and buffs: it filters out other actors and finds the element, so the
// handlers only have to work out the icon and the caption.
void UIPlayMainPanel::StatusIcon(Entities::IEntity* entity, int32_t iconId, bool value, const std::string& caption) {
    CharacterEntity* character = AsCharacter(entity);
    if (CharacterElement* element = character != nullptr ? Element(character->Id) : nullptr) element->ActiveStatusIcon(iconId, value, caption);
}

void UIPlayMainPanel::OnOptionApplied(std::shared_ptr<EventDisp::OnOptionApplied> param) {
    if (!param) return;
    const OptionData* option = BattleRecords::Needed::Option(param->OptionId);
    if (option == nullptr) return;
    // A null or unrelated actor becomes nullptr in the cast, and StatusIcon then ignores it.
    // Options are only switched on here; no handler in this panel takes their icon away.
    StatusIcon(dynamic_cast<Entities::IEntity*>(param->ActorEntity), option->IconId, true, "");
}

void UIPlayMainPanel::OnAttachBuff(std::shared_ptr<EventDisp::AttachBuffParam> param) {
    if (param && param->Buff != nullptr) StatusIcon(param->Owner, param->Buff->GetBuffIconId(), true, param->Buff->GetBuffMessage());
}

void UIPlayMainPanel::OnDetachBuff(std::shared_ptr<EventDisp::DetachBuffParam> param) {
    // Asks the buff for its icon id again, so a buff has to report the same id as when it was
    // attached or a different icon is released.
    if (param && param->Buff != nullptr) StatusIcon(param->Owner, param->Buff->GetBuffIconId(), false, "");
}

void UIPlayMainPanel::OnUseAutoSkill(std::shared_ptr<EventDisp::UseAutoSkillParam> param) {
    if (param) _autoPlay.OnUseAutoSkill(param->CharacterId, param->ActionType);
}

void UIPlayMainPanel::OnUpdateCharacterTopDamage(std::shared_ptr<EventDisp::OnUpdateCharacterTopDamageParam> param) {
    const std::string top = param ? param->TopDamageCharacterId : std::string();
    for (const auto& [id, element] : _elements) {
        CharacterElement* live = element.Get();
        if (live == nullptr) continue;
        // The new top character is set before the automatic press, so the press acts on the
        // current booster state and not on the previous one.
        live->SetBooster(top);
        if (_autoPlayBooster) live->OnClick_UseBooster();
    }
    if (HudTutorial* tutorial = HudTutorial::Current()) tutorial->StartStep(kBoosterTutorialStep);
}

void UIPlayMainPanel::OnUpdateIngameReward(std::shared_ptr<EventDisp::UpdateIngameReward> param) {
    // Passed to whichever function is installed; with none installed the reward is not shown.
    if (_dropRewardPanel) _dropRewardPanel(std::move(param));
}

void UIPlayMainPanel::OnGameResult(std::shared_ptr<EventDisp::GameResultParam> /*param*/) {
    // The battle is decided, so the controls that would still change or leave it are hidden.
    SetShown(_autoPlaySkillBt.Get(), false);
    SetShown(_autoPlayBoosterBt.Get(), false);
    SetShown(_timeScaleBt.Get(), false);
    SetShown(_exitBt.Get(), false);
    SetShown(_autoNextBt.Get(), false);
}

SkillElement* UIPlayMainPanel::ActivateFeverSkill() {
    // The draw takes a stream of the battle's own, so a battle replays from its seed.
    const std::optional<GSystem::SkillSlotKey> picked = _autoPlay.MarkFeverSkill(GSystem::SystemCache::Group());
    // Nothing may be picked, and a picked slot may have no button; both come back as nullptr.
    return picked ? _skillSlots.Button(*picked) : nullptr;
}

// The returned button is of no use to the event; marking the slot is the whole effect.
void UIPlayMainPanel::OnFeverSkillReady(std::shared_ptr<EventDisp::EventRecord> /*param*/) { ActivateFeverSkill(); }

void UIPlayMainPanel::OnFeverSkillReset(std::shared_ptr<EventDisp::EventRecord> /*param*/) { _autoPlay.ClearFeverMarks(); }

void UIPlayMainPanel::OnFeverSkillAllCharge(bool active) { _autoPlay.ChargeFeverMarks(active); }

void UIPlayMainPanel::OnClick_AutoPlaySkill() {
    _autoPlaySkill = !_autoPlaySkill;
    if (auto* bt = _autoPlaySkillBt.Get()) bt->SetEnable(_autoPlaySkill, true);
    // The skill buttons listen to RuntixEvent's AutoPlaySkillSettingEvent, so the value is handed
    // to RuntixEvent and not to each button in turn.
    RuntixEvent::Instance().SetAutoPlaySkill(_autoPlaySkill);
}

void UIPlayMainPanel::OnClick_AutoOptionSelect() {
    _autoOptionSelect = !_autoOptionSelect;
    if (auto* bt = _autoOptionSelectBt.Get()) bt->SetEnable(_autoOptionSelect, true);
    RuntixEvent::Instance().SetAutoSelectOption(_autoOptionSelect);
}

void UIPlayMainPanel::OnClick_AutoPlayBooster() {
    _autoPlayBooster = !_autoPlayBooster;
    if (auto* bt = _autoPlayBoosterBt.Get()) bt->SetEnable(_autoPlayBooster, true);
    for (const auto& [id, element] : _elements) {
        CharacterElement* live = element.Get();
        if (live == nullptr) continue;
        // Each element learns the new mode before the press. Switching on presses at once, so a
        // booster that is already available does not wait for the next top-damage update;
        // switching off presses nothing.
        live->SetAutoPlay(_autoPlayBooster);
        if (_autoPlayBooster) live->OnClick_UseBooster();
    }
    PlayerPrefsManager::Set<bool>(kAutoPlayBoosterKey, _autoPlayBooster);
}

void UIPlayMainPanel::OnClick_TimeScale() {
    // Flips between two speeds: 1 becomes 2, and 2 or any other value above 1 falls back to 1.
    _autoTimeScale = _autoTimeScale <= 1 ? 2.0f : 1.0f;
    PlayTimeInfo::SetTimeSace(_autoTimeScale);
    // Saved at once, so the next panel's Awake starts with this speed.
    PlayerPrefsManager::Set<float>(kAutoTimeScaleKey, _autoTimeScale);
    ShowTimeScale();
}

void UIPlayMainPanel::OnClick_Exit() {
    // The battle stands still while the question is open. Both answers must start it again, or
    // time would stay stopped.
    PlayTimeInfo::Stop();
    UI::MessageBox::Show(
        CodeLocaleManager::GetValue(CodeLocale::Service_UI_PausePanel_Exit_Title),
        CodeLocaleManager::GetValue(CodeLocale::Service_UI_PausePanel_Exit_Message),
        [] {
            PlayTimeInfo::Play();
            // In tool mode a confirmed exit only closes the question and resumes.
            if (IsToolMode()) return;
            // Recorded before leaving, so the lobby finds the automatic run marked as failed; the
            // lobby is entered only if a battle is current.
            MyInfo::SetAutoPlayType(AutoPlayType::Fail);
            if (BattleShell::BattleCurrent()) BattleShell::LeaveToLobby();
        },
        [] { PlayTimeInfo::Play(); }, false, true, false);
}

void UIPlayMainPanel::OnClick_AutoNext() {
    // With automatic play already off there is nothing to cancel, so a second tap neither changes
    // the state nor repeats the message.
    if (MyInfo::AutoPlayType() == AutoPlayType::None) return;
    MyInfo::SetAutoPlayType(AutoPlayType::None);
    SetShown(_autoNextBt.Get(), false);
    if (auto* messages = Lobby::Common::SystemMessagePanel::Instance()) messages->PushMessage(CodeLocale::Service_UI_AutoPlayCancel);
}

}  // namespace QARVO::Play::View::GamePlayCharacter
