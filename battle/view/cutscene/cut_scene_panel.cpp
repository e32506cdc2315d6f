/*
 * Prepares one hidden effect object per character, shows it on request and paces the requests
 * through IsReady. The load event fills the map by way of Load, and the show event looks the
 * object up there. Two clocks then run apart: Update raises IsReady again after _waitTime, while a
 * delayed action hides the effect after kShowSeconds. Awake registers for the events and OnDestroy
 * unregisters.
 */
#include "battle/view/cutscene/cut_scene_panel.h"

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/manager/effect_template_source.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/effects/effect_data.h"
#include "foundation/coroutine_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/templates/ui_template.h"

using QARVO::EventDisp::EventDpType;

const QARVO::EventDisp::EventHandlerList& CutScenePanel::Handlers() const {
    static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList()
                                                                   .On(EventDpType::LoadCutScene, &CutScenePanel::OnLoadCutScene)
                                                                   .On(EventDpType::ShowCutScene, &CutScenePanel::OnShowCutScene)
                                                                   .On(EventDpType::FeverTimeStatusChanged, &CutScenePanel::FeverTimeStatusChanged);
    return handlers;
}

void CutScenePanel::Awake() {
    // The flag is static and outlives a panel, so one destroyed in the middle of a wait would
    // otherwise leave it down for the next.
    IsReady = true;
    _originWaitTime = _waitTime;
    // A source set before Awake is kept.
    if (!_source) _source = std::make_shared<QARVO::Play::Manager::ContentEffectTemplateSource>();
    QARVO::EventDisp::EventDispatcher::Instance().Register(*this);
}

void CutScenePanel::OnDestroy() { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

void CutScenePanel::SetTemplateSource(std::shared_ptr<QARVO::Play::Manager::IEffectTemplateSource> source) { _source = std::move(source); }

platform::SceneObject* CutScenePanel::CutSceneObject(const std::string& characterId) const {
    const platform::Ref<platform::SceneObject>* found = _cutSceneEffect.Find(characterId);
    return found != nullptr ? found->Get() : nullptr;
}

void CutScenePanel::OnLoadCutScene(std::shared_ptr<QARVO::EventDisp::LoadCutSceneParam> param) {
    if (param) Load(param->CharacterId, param->EffectId);
}

// The effect templates of the content read at once, so a cut-in is ready the frame it was asked for.
// A missing record or template leaves the character without a cut-in.
void CutScenePanel::Load(const std::string& characterId, const std::string& effectId) {
    const EffectData* record = BattleRecords::Needed::Effect(effectId);
    if (record == nullptr || !record->FXKey || !_source) return;
    auto loading = _source->Load(QARVO::Asset::LabelType::effect, record->FXKey->Visual);
    // A load still pending is not waited for; it counts as a missing template.
    if (!loading.IsCompletedSuccessfully()) return;
    std::shared_ptr<const platform::UiTemplate> visual = loading.Result();
    if (!visual) return;
    platform::SceneObject* parent = _effectRoot ? &_effectRoot->Owner() : &Owner();
    platform::SceneObject* effect = visual->Instantiate(parent);
    if (effect == nullptr) return;
    // The earlier object goes only once its replacement exists, so a failed reload keeps the old
    // cut-in.
    if (platform::SceneObject* earlier = CutSceneObject(characterId)) platform::Destroy(earlier);
    effect->SetActive(false);
    _cutSceneEffect.Set(characterId, platform::Ref<platform::SceneObject>(effect));
}

void CutScenePanel::OnShowCutScene(std::shared_ptr<QARVO::EventDisp::ShowCutSceneParam> param) {
    const CharacterData* character = param ? param->CharacterInfo : nullptr;
    if (character == nullptr) return;
    const std::string id = character->Id.value_or("");
    platform::SceneObject* effect = CutSceneObject(id);
    if (effect == nullptr) {
        // This request shows nothing and leaves IsReady up; it only prepares the effect for the
        // character's next one. An id of "1001" asks for "CH1001_R1_CS_EF".
        Load(id, "CH" + id + "_R1_CS_EF");
        return;
    }
    IsReady = false;
    // A show during a running wait starts the wait over.
    _curWaitTime = 0;
    if (QvText* caption = _Text.Get()) caption->SetLocale(character->CutSceneName());
    if (platform::Animator* animator = _animator.Get()) animator->Play("CutScene", 0);
    effect->SetActive(true);
    const int32_t show = ++_shows;
    // The action holds references and tests them before use, since the panel may be destroyed, or
    // Load may replace the effect, before the time is up.
    platform::Ref<CutScenePanel> self(this);
    platform::Ref<platform::SceneObject> shown(effect);
    CoroutineManager::StartWaitForSecAction(
        kShowSeconds,
        [self, shown, show] {
            if (self && self->_shows == show && shown) shown->SetActive(false);
        },
        1);
}

// The change also reaches a wait under way: with 0.15 of 0.3 seconds counted, the start of fever
// lowers the limit to 0.1 and the next Update raises IsReady.
void CutScenePanel::FeverTimeStatusChanged(bool active) {
    if (active) {
        _originWaitTime = _waitTime;
        _waitTime = kFeverWaitTime;
    } else {
        _waitTime = _originWaitTime;
    }
}

void CutScenePanel::Update() {
    if (IsReady) return;
    _curWaitTime += PlayTimeInfo::DeltaTime();
    // The wait has to be exceeded, not just met: with steps of 0.125 and a limit of 0.3, the third
    // Update ends it at 0.375.
    if (_curWaitTime > _waitTime) {
        _curWaitTime = 0;
        IsReady = true;
    }
}
