/*
 * Builds the tutorial overlay, installs the director with it as the view, and turns battle events
 * into requests to start tutorials. The director and the step scripts then call the view methods,
 * which switch panels on and off, type texts and raise one control at a time out of its own
 * parent. Raising saves the control's place and HideTutorial puts it back, so the two work as a
 * pair over the same saved state. Typing and the unlock panel are not awaited: calls set their
 * clocks and Update advances them.
 */
#include "lobby/shell/tutorial/tutorial_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/game_manager.h"
#include "battle/core/systems/wave_system.h"
#include "data/battle_records/actors/character_data.h"
#include "data/store/static_info.h"
#include "foundation/coroutine_manager.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/shell/tutorial/battle_tutorial_steps_bridge.h"
#include "lobby/shell/tutorial/play_main_panel_tutorial_hud.h"
#include "lobby/shell/tutorial/service_tutorial_records.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "lobby/shell/tutorial/tutorial_view.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "platform/render/sprite_library.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/set_active.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/ui_template.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby {

using EventDisp::EventDpType;

namespace {

// The text with every backslash-n pair made a line break.
std::string WithLineBreaks(std::string text) {
    // Searching resumes just past the new break, so two pairs in a row are both found: the second
    // has moved up one place when the first shrank from two characters to one.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

// The first `count` characters (code points) of a UTF-8 text.
std::string Prefix(const std::string& text, size_t count) {
    // Counts characters but cuts at a byte offset: after each lead byte the continuation bytes
    // (10xxxxxx) are skipped, so no character is split. For "né" (bytes 6E C3 A9) a count of 2
    // gives all three bytes, a count of 1 gives one.
    size_t at = 0;
    for (size_t seen = 0; at < text.size() && seen < count; ++seen) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

size_t CodePoints(const std::string& text) {
    // Counts the bytes that are not continuation bytes, which matches the way Prefix steps through
    // the text.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Both parameters are taken by value because the coroutine can outlive the call that started it.
platform::Task<void> LoadBackground(platform::Ref<platform::Image> image, std::string path) {
    auto loading = UI::Constant::GetRawBG(std::move(path));
    auto picture = co_await loading;
    // The image may have been destroyed while the picture was loading, so the reference is checked
    // again before use.
    if (!image) co_return;
    // A picture that does not load leaves no blank quad behind.
    image->Owner().SetActive(picture != nullptr);
    if (picture) image->SetSprite(std::move(picture));
}

float UnscaledDelta() { return platform::GameLoop::Current().GetClock().UnscaledDeltaTime(); }

// The records the installed director uses for the run.
std::unique_ptr<ServiceTutorialRecords>& SharedRecords() {
    // The ports hold only a raw pointer to the records, so they are owned here, beyond the scope
    // of the install call.
    static std::unique_ptr<ServiceTutorialRecords> records;
    return records;
}

}  // namespace

bool TutorialCanvas::InstallFromTemplate(ITutorialLobby& lobby) {
    const auto asset = platform::Resources::Shared().Load<platform::ObjectTemplate>(kTemplate);
    const auto parsed = asset ? platform::UiTemplate::Parse("TutorialCanvas", asset->Text()) : nullptr;
    // A missing asset, a failed parse and a failed instantiation all end as a null canvas and
    // share the one error below.
    TutorialCanvas* canvas = parsed ? parsed->Instantiate<TutorialCanvas>(nullptr) : nullptr;
    if (canvas == nullptr) {
        platform::Log::Error(std::string("No tutorial overlay can be made from \"") + kTemplate + "\"");
        return false;
    }
    canvas->Owner().KeepAcrossSceneLoads();
    std::unique_ptr<ServiceTutorialRecords>& records = SharedRecords();
    records = std::make_unique<ServiceTutorialRecords>(GameManager::Instance().ServerTime());
    TutorialManager::Ports ports;
    ports.View = canvas;
    ports.Lobby = &lobby;
    ports.Records = records.get();
    ports.Context = [] {
        // Existing is used with a null check, and having no manager or no scene context is
        // reported as Undefined.
        const GameManager* manager = GameManager::Existing();
        const AbstractSceneContext* context = manager != nullptr ? manager->CurrentSceneContext() : nullptr;
        return context != nullptr ? context->ContextType() : GameContextType::Undefined;
    };
    ports.Later = [](float seconds, std::function<void()> action) {
        // A delay of zero or less takes the null wait instead of a wait in seconds;
        // OnLoadingComplete relies on this branch with Later(0).
        if (seconds <= 0) CoroutineManager::StartWaitNullAction(std::move(action), 1);
        else CoroutineManager::StartWaitForSecAction(seconds, std::move(action), 1);
    };
    TutorialManager::Install(std::move(ports));
    return true;
}

const EventDisp::EventHandlerList& TutorialCanvas::Handlers() const {
    // Built on the first call and shared by all instances, which works because the entries are
    // member pointers and hold no object.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::WorldInitialize, &TutorialCanvas::OnWorldInitialize)
                                                            .On(EventDpType::UpdateWaveCountDown, &TutorialCanvas::OnUpdateWaveCountDown)
                                                            .On(EventDpType::LoadingComplete, &TutorialCanvas::OnLoadingComplete);
    return handlers;
}

void TutorialCanvas::OnWorldInitialize(std::shared_ptr<EventDisp::WorldInitializeParam> param) {
    // Worlds set up outside a battle, or events without a group, get no tutorial bridge.
    if (!param || param->Group == nullptr || !TutorialManager::InBattle()) return;
    param->Group->GetSystem<Play::GSystem::WaveSystem>().SetTutorialSteps(std::make_shared<BattleTutorialStepsBridge>());
}

void TutorialCanvas::OnUpdateWaveCountDown(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    TutorialManager::StartStep(TutorialType::InGameTimerDesc);
}

void TutorialCanvas::OnLoadingComplete(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    if (!TutorialManager::InBattle()) return;
    // The HUD is attached before the start is deferred, so the battle's controls can be looked up
    // by the time a script plays its first step.
    PlayMainPanelTutorialHud::AttachToBattleScreen();
    TutorialManager::Later(0, [] {
        // The battle may have ended between the request and this call, so the context is tested
        // again. The lambda captures nothing and does not depend on this canvas still existing.
        if (!TutorialManager::InBattle()) return;
        TutorialManager::StartStep();
        TutorialManager::StartIngameSubTutorial();
    });
}

void TutorialCanvas::Awake() {
    EventDisp::EventDispatcher::Instance().Register(*this);
    SetActive(_GrTutorial, false);
    SetActive(_UnlockPanel, false);
    SetActive(_Hand, false);
    // Both step buttons lead to the same director call; they differ only in which one is shown.
    for (platform::Button* button : {_StepClearButton.Get(), _FrontStepClearButton.Get()}) {
        if (button) button->onClick.AddListener([] { TutorialManager::OnClick_ClearCurStep(); });
    }
    if (platform::Button* end = _UnlockEndBt.Get()) end->onClick.AddListener([this] { OnClick_UnlockEnd(); });
    // Hidden without loading a portrait: nothing is shown before the first narration.
    SetActive(_BG, false);
    SetActive(_NarrationPanel, false);
    SetActive(_grFullNarration, false);
    ActiveClearButton(false);
    ActiveFrontClearButton(false);
}

void TutorialCanvas::OnDestroy() {
    *alive_ = false;
    EventDisp::EventDispatcher::Instance().Unregister(*this);
    // Only the canvas the director currently uses takes it down; destroying another instance
    // leaves the installed one working. Installed is tested first because View is only asked for
    // when there is a director.
    if (TutorialManager::Installed() && &TutorialManager::View() == this) TutorialManager::Uninstall();
}

void TutorialCanvas::Update() {
    // The three clocks below are independent, and each stops itself: typing by being reset, the
    // two unlock clocks by going back to -1.
    if (typing) {
        typing->elapsed += UnscaledDelta();
        ShowTyped();
    }
    if (unlockShown >= 0) {
        unlockShown += UnscaledDelta();
        if (unlockShown >= kUnlockShowSeconds) {
            unlockShown = -1;
            // The end button appears only now, so the player cannot dismiss the unlock before the
            // icon has been shown for its full time.
            SetActive(_UnlockEndBt, true);
        }
    }
    if (unlockFlying >= 0) {
        unlockFlying += UnscaledDelta();
        if (auto* rect = _UnlockIcon ? _UnlockIcon->Owner().GetComponent<platform::RectTransform>() : nullptr) {
            // Shrinks the icon from full to half size: 0.2 s into the 0.4 s flight gives 1 - 0.5 *
            // 0.5 = 0.75. The clamp keeps a long frame from going below 0.5.
            const float scale = 1.0f - 0.5f * std::min(unlockFlying / kUnlockFlySeconds, 1.0f);
            rect->Owner().GetTransform().SetLocalScale({scale, scale, 1});
        }
        if (unlockFlying >= kUnlockFlySeconds) {
            // The clock is idle and the panel hidden before the director is told, so an unlock
            // shown from inside that call is not undone here.
            unlockFlying = -1;
            SetActive(_UnlockPanel, false);
            TutorialManager::OnUnlockAnimationEnd();
        }
    }
}

void TutorialCanvas::StartTyping(QvText* text, CodeLocale codeLocale) {
    if (text == nullptr) return;
    text->SetText("");
    // Replaces any typing still in progress, so a single text types at a time. With a null text
    // the method has already returned and the running one continues.
    typing = std::make_unique<Typing>();
    typing->text = platform::Ref<QvText>(*text);
    // Undefined types an empty string without a lookup, which is how HideNarration blanks the
    // text.
    typing->full = codeLocale == CodeLocale::Undefined ? std::string() : WithLineBreaks(CodeLocaleManager::GetValue(codeLocale));
    ShowTyped();
}

void TutorialCanvas::ShowTyped() {
    if (!typing) return;
    const float shown = std::min(typing->elapsed / kTypingSeconds, 1.0f);
    const size_t total = CodePoints(typing->full);
    // Rounding up shows a character as soon as its share of the time begins: 0.25 s into 0.5 s
    // with 7 characters gives ceil(3.5) = 4. At 0 s nothing is shown, and the total is counted in
    // characters, not bytes.
    if (QvText* text = typing->text.Get()) text->SetText(Prefix(typing->full, static_cast<size_t>(std::ceil(shown * static_cast<float>(total)))));
    // The reset comes after the full text is written, and it is what makes CompleteTyping answer
    // false from then on.
    if (shown >= 1.0f) typing.reset();
}

// Jumps the clock to the end and lets ShowTyped write the rest. True means a text was still
// typing, false that there was nothing to finish.
bool TutorialCanvas::CompleteTyping() {
    if (!typing) return false;
    typing->elapsed = kTypingSeconds;
    ShowTyped();
    return true;
}

// Hiding runs the same path as showing, so the portrait, name and text are set even with `value`
// false, and callers must pass a character id and rank either way.
void TutorialCanvas::ActiveNarrationPanel(bool value, CodeLocale text, const std::string& characterId, uint8_t rank) {
    SetActive(_GrTutorial, value);
    SetActive(_BG, value);
    SetActive(_NarrationPanel, value);
    ActiveClearButton(value);
    if (platform::Image* portrait = _characterImage.Get()) UI::Constant::SetCharacterSprite(*portrait, characterId, rank);
    if (QvText* name = _characterName.Get()) {
        const auto* found = StaticInfo::Instance().Characters().Find(characterId);
        const CharacterData* record = found ? *found : nullptr;
        name->SetText(record ? LocaleManager::Instance().Get(record->GetName()) : std::string());
        // A narrator without a design record shows no empty name tag.
        if (platform::SceneObject* tag = name->Owner().Parent()) tag->SetActive(record != nullptr);
    }
    StartTyping(_NarrationText.Get(), text);
}

void TutorialCanvas::ActiveFullNarationPanel(bool value, const std::string& bgPath, CodeLocale text) {
    SetActive(_GrTutorial, value);
    // The dimming stays off in both cases, unlike in the narration panel, where it follows
    // `value`.
    SetActive(_BG, false);
    SetActive(_grFullNarration, value);
    ActiveClearButton(value);
    ActiveFrontClearButton(value);
    if (QvText* full = _fullNarrationText.Get()) full->SetText("");
    // An empty path leaves the current picture as it is. Otherwise the image is switched on at
    // once, and LoadBackground switches it off again if nothing loads.
    if (!bgPath.empty() && _fullNarrationBg) {
        _fullNarrationBg->Owner().SetActive(true);
        platform::FireAndForget(LoadBackground(_fullNarrationBg, bgPath), "the narration picture");
    }
    if (text != CodeLocale::Undefined) StartTyping(_fullNarrationText.Get(), text);
}

void TutorialCanvas::SetHand(bool active, int32_t rotationZ) {
    platform::SceneObject* hand = _Hand.Get();
    if (hand == nullptr) return;
    auto* rect = hand->GetComponent<platform::RectTransform>();
    // The UI draws no rotation: a turned hand is the hand drawn pointing up, below its target.
    const bool up = rotationZ == 180;
    if (auto* image = hand->GetComponent<platform::Image>()) {
        image->SetSprite(platform::SpriteLibrary::Find(up ? "UiAtlas/tutorial_hand_up" : "UiAtlas/tutorial_hand"));
        image->SetColor(platform::Color{1, 1, 1, 1});
    }
    if (rect != nullptr) {
        // Anchor and pivot sit on opposite edges so the hand lies outside the target: normally its
        // bottom edge meets the target's top, turned its top edge meets the target's bottom.
        rect->SetAnchorMin({0.5f, up ? 0.0f : 1.0f});
        rect->SetAnchorMax({0.5f, up ? 0.0f : 1.0f});
        rect->SetPivot({0.5f, up ? 1.0f : 0.0f});
        rect->SetAnchoredPosition({0, 0});
    }
    hand->GetTransform().SetLocalScale({1, 1, 1});
    hand->SetActive(active);
}

void TutorialCanvas::ShowTutorial(platform::SceneObject& tutorialTarget, bool handActive, int32_t rotationZ) {
    // A repeated call for the control already raised does nothing, so a new hand state or rotation
    // in it has no effect.
    if (target.Get() == &tutorialTarget) return;
    // There is one set of saved values, so the previous control must be put back before the new
    // one's place is recorded.
    HideTutorial();
    platform::SceneObject* parent = tutorialTarget.Parent();
    target = platform::Ref<platform::SceneObject>(tutorialTarget);
    targetParent = parent ? platform::Ref<platform::SceneObject>(*parent) : platform::Ref<platform::SceneObject>();
    if (parent != nullptr) {
        // The parent must not re-arrange its other children while the target is away.
        if (auto* fitter = parent->GetComponent<platform::ContentSizeFitter>(); fitter && fitter->Enabled()) {
            // Only a component that was enabled is switched off and remembered, so HideTutorial
            // never enables one that was already off.
            fitter->SetEnabled(false);
            parentSizeFitter = platform::Ref<platform::Component>(*fitter);
        }
        if (auto* group = parent->GetComponent<platform::LayoutGroup>(); group && group->Enabled()) {
            group->SetEnabled(false);
            parentLayouyGroup = platform::Ref<platform::Component>(*group);
        }
    }
    // Must be read before the control moves to the raise layer, where its index would be a
    // different one.
    siblingIdx = static_cast<int32_t>(tutorialTarget.SiblingIndex());
    if (auto* rect = tutorialTarget.GetComponent<platform::RectTransform>()) rect->SetParent(_Root.Get(), true);
    else tutorialTarget.SetParent(_Root.Get(), true);
    // The hand becomes a child of the control, so it follows it, and the anchors SetHand sets
    // afterwards are relative to the control's edges.
    if (platform::SceneObject* hand = _Hand.Get()) {
        if (auto* rect = hand->GetComponent<platform::RectTransform>()) rect->SetParent(&tutorialTarget, false);
        else hand->SetParent(&tutorialTarget, false);
    }
    SetHand(handActive, rotationZ);
    // Needed again because HideTutorial above has just switched the group off.
    SetActive(_GrTutorial, true);
    SetActive(_BG, true);
    SetActive(_UnlockPanel, false);
    // Both step buttons go off here, so a script that wants one must switch it on after pointing,
    // as PointWithFrontButton does.
    ActiveClearButton(false);
    ActiveFrontClearButton(false);
}

void TutorialCanvas::HideTutorial() {
    SetActive(_GrTutorial, false);
    // The hand leaves the control first; otherwise it would travel back with it into the control's
    // own parent.
    if (platform::SceneObject* hand = _Hand.Get()) {
        if (auto* rect = hand->GetComponent<platform::RectTransform>()) rect->SetParent(_Root.Get(), false);
        else hand->SetParent(_Root.Get(), false);
        hand->SetActive(false);
    }
    if (platform::Component* fitter = parentSizeFitter.Get()) fitter->SetEnabled(true);
    if (platform::Component* group = parentLayouyGroup.Get()) group->SetEnabled(true);
    // Skipped when nothing is raised or the control has been destroyed, so hiding twice is
    // harmless.
    if (platform::SceneObject* raised = target.Get()) {
        platform::SceneObject* parent = targetParent.Get();
        if (auto* rect = raised->GetComponent<platform::RectTransform>()) rect->SetParent(parent, true);
        else raised->SetParent(parent, true);
        // The index is relative to the parent, so it is set only after the control is back under
        // it.
        if (siblingIdx >= 0) raised->SetSiblingIndex(static_cast<size_t>(siblingIdx));
        siblingIdx = -1;
    }
    // Clearing the references lets the next ShowTutorial raise the same control again instead of
    // returning early.
    target = {};
    targetParent = {};
    parentSizeFitter = {};
    parentLayouyGroup = {};
}

void TutorialCanvas::ShowUnLockIcon(const std::string& desc, const UnlockTarget& unlock) {
    SetActive(_GrTutorial, false);
    SetActive(_UnlockPanel, true);
    SetActive(_UnlockEndBt, false);
    if (QvText* text = _UnlockDesc.Get()) text->SetText(desc);
    if (platform::Image* icon = _UnlockIcon.Get()) {
        std::shared_ptr<const platform::SpriteFrame> sprite;
        // A named sprite wins; the picture on the unlock's icon object is used only when there is
        // no name or the name finds nothing.
        if (!unlock.SpriteName.empty()) sprite = platform::SpriteLibrary::Find(unlock.SpriteName);
        if (!sprite && unlock.Icon != nullptr) {
            if (const auto* image = unlock.Icon->GetComponent<platform::Image>()) sprite = image->Sprite();
        }
        icon->SetSprite(std::move(sprite));
        icon->Owner().SetActive(true);
        // The last flight left the icon at half size, so the scale is restored for the next
        // unlock.
        icon->Owner().GetTransform().SetLocalScale({1, 1, 1});
    }
    // Cancels a flight still running and restarts the show clock, so a new unlock gets its full
    // time before the end button returns.
    unlockFlying = -1;
    unlockShown = 0;
}

void TutorialCanvas::OnClick_UnlockEnd() {
    // With the button hidden, a second tap cannot restart the flight that the zero below starts in
    // Update.
    SetActive(_UnlockEndBt, false);
    unlockFlying = 0;
}

void TutorialCanvas::ActiveBG(bool value) { SetActive(_BG, value); }
void TutorialCanvas::ActiveClearButton(bool value) { SetActive(_StepClearButton, value); }
void TutorialCanvas::ActiveFrontClearButton(bool value) { SetActive(_FrontStepClearButton, value); }

}  // namespace QARVO::Lobby
