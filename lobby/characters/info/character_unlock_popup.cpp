/*
 * Opens the unlock popup behind the network lock, fills it with one character and plays a portrait
 * fade that can be skipped. SetData builds the sequence, and OnClick_SkipTweening finishes that
 * same sequence early, so both paths end with the skip panel hidden. Close then asks the installed
 * request hook for the next automatic step and tells the lobby whether one began.
 */
#include "lobby/characters/info/character_unlock_popup.h"

#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "lobby/characters/character_requests.h"
#include "lobby/characters/lobby_main_hooks.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "player/db/character.h"
#include "ui/network_lock.h"
#include "ui/popup/popup_opening.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::CharacterPanel::Info {

void CharacterUnlockPopup::Show(std::shared_ptr<QARVO::Model::DB::Character> character) {
    // A null character stops here, before the network lock is shown.
    if (!character) return;
    platform::FireAndForget(Open(std::move(character)), "character unlock popup");
}

// The character is taken by value so that the coroutine holds its own share of it while the popup
// loads.
platform::Task<void> CharacterUnlockPopup::Open(std::shared_ptr<QARVO::Model::DB::Character> character) {
    NetworkLock::Show();
    // The fill callback moves its captured pointer out, which is why it is mutable and can hand
    // the character over only once.
    platform::Task<platform::Ref<CharacterUnlockPopup>> opening = UI::OpenPopup<CharacterUnlockPopup>(
        Key, {.loaded = [] { NetworkLock::Close(); },
              .fill = [character = std::move(character)](CharacterUnlockPopup& popup) mutable { popup.SetData(std::move(character)); }});
    // A template that fails to load opens nothing, and says nothing more.
    co_await platform::Settled(opening);
}

void CharacterUnlockPopup::Awake() {
    BasePopup::Awake();
    if (platform::Button* skip = _skipPanel.Get()) skip->onClick.AddListener([this] { OnClick_SkipTweening(); });
}

void CharacterUnlockPopup::SetData(std::shared_ptr<QARVO::Model::DB::Character> character) {
    if (!character) return;
    if (platform::Button* skip = _skipPanel.Get()) skip->Owner().SetActive(true);
    _characterImage->Owner().GetTransform().SetLocalScale({kSilhouetteScale, kSilhouetteScale, kSilhouetteScale});
    // The black tint makes the silhouette, and the sequence below brings it back to white, which
    // shows the sprite in its own colours.
    _characterImage->SetColor(platform::Color::Black());
    UI::Constant::SetCharacterSprite(*_characterImage, character->Id, character->Rank);
    if (CharacterSkillInfoSlot* slot = _passiveSkill.Get()) slot->SetData(*character, character->Rank, SkillType::Passive, false);
    if (CharacterSkillInfoSlot* slot = _skill.Get()) slot->SetData(*character, character->Rank, SkillType::Skill, false);
    if (CharacterSkillInfoSlot* slot = _ultSkill.Get()) slot->SetData(*character, character->Rank, SkillType::UltSkill, false);
    const CharacterData* record = character->Info();
    if (QvText* name = _nameText.Get(); name && record) name->SetLocale(record->Name());
    if (platform::Animator* animator = _animator.Get()) animator->Play("Play", 0);

    _sequence = platform::NewSequence();
    // With the default times the fade takes 0.5 s and the pause 1.0 s, so the skip panel goes away
    // after 1.5 s.
    _sequence.Append(platform::ColorTo(*_characterImage, platform::Color::White(), _colorFadeTime));
    _sequence.AppendInterval(_closeIntervalTime);
    _sequence.AppendCallback([this] {
        if (platform::Button* skip = _skipPanel.Get()) skip->Owner().SetActive(false);
    });
}

void CharacterUnlockPopup::OnClick_SkipTweening() {
    if (_sequence.IsActive()) _sequence.Complete(true);
    if (platform::Animator* animator = _animator.Get()) animator->Play("End", 0);
    // Hidden here directly as well, so the panel goes away even when the sequence is no longer
    // active.
    if (platform::Button* skip = _skipPanel.Get()) skip->Owner().SetActive(false);
}

void CharacterUnlockPopup::Close() {
    const auto& autoRankUp = CharacterRequests::Installed().AutoRankUp;
    // With no request hook installed, this counts as nothing started.
    const bool started = autoRankUp && autoRankUp();
    // The lobby is told on each close, with false when nothing followed.
    QARVO::Hooks::CallHook("LobbyMainHooks::SetCharacterEnahncePopupOpen", LobbyMainHooks::Installed().SetCharacterEnahncePopupOpen, started);
    if (platform::SceneObject* skills = _grSkill.Get()) skills->SetActive(false);
    if (QvText* name = _nameText.Get()) name->Owner().SetActive(false);
    if (platform::Button* close = CloseButton()) close->Owner().SetActive(false);
    BasePopup::Close();
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
