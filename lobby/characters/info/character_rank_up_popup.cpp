/*
 * Plays the celebration for a rank the character has already reached. Show opens the popup and
 * SetData builds the picture of the rank before, then queues the star slam, the portrait change if
 * there is one, and the fade-in of the details. _canSkip and _sequence link SetData with the skip
 * button. Close asks for the next automatic rank-up before the popup goes away.
 */
#include "lobby/characters/info/character_rank_up_popup.h"

#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "lobby/characters/character_requests.h"
#include "lobby/characters/lobby_main_hooks.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "player/db/character.h"
#include "ui/popup/popup_opening.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::CharacterPanel::Info {
namespace {

// The ranks from which the portrait art changes.
bool ChangesPortrait(int32_t rank) { return rank == 3 || rank == 6; }

}  // namespace

void CharacterRankUpPopup::Show(std::shared_ptr<QARVO::Model::DB::Character> character) {
    // A null character opens no popup at all.
    if (!character) return;
    platform::FireAndForget(Open(std::move(character)), "character rank-up popup");
}

platform::Task<void> CharacterRankUpPopup::Open(std::shared_ptr<QARVO::Model::DB::Character> character) {
    // The lambda is mutable so the captured pointer can be moved into SetData. That makes it good
    // for one run: a second would pass null, and SetData would return at once.
    return UI::OpenPopup<CharacterRankUpPopup>(
        Key, {.fill = [character = std::move(character)](CharacterRankUpPopup& popup) mutable { popup.SetData(std::move(character)); }});
}

void CharacterRankUpPopup::Start() {
    BasePopup::Start();
    if (platform::Button* skip = _skipBt.Get()) skip->onClick.AddListener([this] { OnClick_Skip(); });
}

void CharacterRankUpPopup::SetData(std::shared_ptr<QARVO::Model::DB::Character> character) {
    if (!character) return;
    const int32_t rank = character->Rank;
    // Both effects are switched off first, so the second does not linger when the new rank keeps
    // its portrait, and the first is activated afresh further down.
    for (platform::SceneObject* fx : {_rankUpFx.Get(), _nextRankUpFx.Get()}) {
        if (fx) fx->SetActive(false);
    }
    // At rank 3 or 6 the old portrait, that of rank 2 or 5, is shown first and the change cannot
    // be skipped. At rank 4 the rank 4 portrait is there from the start.
    _canSkip = !ChangesPortrait(rank);
    UI::Constant::SetCharacterSprite(*_characterImage, character->Id, _canSkip ? rank : rank - 1);
    if (!_canSkip) UI::Constant::SetCharacterSprite(*_nextRankCharacterImage, character->Id, rank);
    if (platform::Animator* animator = _animator.Get()) animator->Play("Play", 0);

    const CharacterData* record = character->Info();
    if (QvText* name = _nameText.Get(); name && record) name->SetLocale(record->Name());
    // The row starts with the stars of the previous rank, while the slam carries the icon of the
    // new one, so the last star seems to arrive with the slam.
    _rankElement->SetData(static_cast<uint8_t>(rank - 1), 5);
    _starSlamImage->SetSprite(Common::RankElement::GetIcon(static_cast<uint8_t>(rank)));
    _canvasGroup->SetAlpha(0);
    // Made transparent in both cases, so a rank without a portrait change does not show the second
    // image.
    _nextRankCharacterImage->SetColor(platform::Color::White().WithAlpha(0));
    _characterImage->SetColor(platform::Color::White());

    // The slam lands on the star that the new rank lights, where the row's layout puts it.
    if (auto* row = _rankElement->Owner().GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    const auto& stars = _rankElement->EmptyImages();
    // Five stars are reused after rank 5: rank 3 gives index 2, rank 5 gives 4 and rank 6 starts
    // over at 0. Adding 5 keeps the result from going negative at rank 0.
    const size_t star = static_cast<size_t>((rank - 1 + 5) % 5);
    // If the row has no such star, the slam is neither placed nor activated here.
    if (star < stars.size() && stars[star]) {
        platform::SceneObject& slam = _starSlamEffect->Owner();
        auto* slamRect = slam.GetComponent<platform::RectTransform>();
        auto* starRect = stars[star]->Owner().GetComponent<platform::RectTransform>();
        if (slamRect && starRect) slamRect->SetWorldPosition(starRect->WorldPosition());
        slam.SetActive(true);
    }
    const float dps = Common::CharacterStatManager::Instance().GetDps(character.get());
    if (CharacterSkillInfoSlot* skill = _skillView.Get()) skill->SetData(*character, rank, CharacterData::GetSkillTypeForRank(rank), false);
    if (platform::Button* skip = _skipBt.Get()) skip->Owner().SetActive(true);
    if (platform::SceneObject* fx = _rankUpFx.Get()) fx->SetActive(true);

    // Steps are appended in playing order. A portrait change adds 1.2 seconds: the new image fades
    // in over 1.0, then the old one fades out in 0.2, so the spot is not empty in between.
    _sequence = platform::NewSequence();
    if (!_canSkip) {
        if (platform::SceneObject* fx = _nextRankUpFx.Get()) fx->SetActive(true);
    }
    _sequence.Append(_starSlamEffect->GetSequence());
    if (!_canSkip) {
        _sequence.Append(platform::FadeTo(*_nextRankCharacterImage, 1, 1.0));
        _sequence.Append(platform::FadeTo(*_characterImage, 0, 0.2));
    }
    _sequence.Append(platform::FadeTo(*_canvasGroup, 1, 1.0));
    // Joined, not appended, so the power count runs alongside the fade of the panel it belongs to.
    if (Common::BattlePowerElement* power = _battlePower.Get()) _sequence.Join(power->SetNextDps(dps));
    _sequence.AppendCallback([this] {
        if (platform::Button* skip = _skipBt.Get()) skip->Owner().SetActive(false);
    });
}

void CharacterRankUpPopup::OnClick_Skip() {
    // The skip button is visible during a portrait change too, so the refusal has to be made here.
    // A sequence that is no longer active is left alone.
    if (!_canSkip || !_sequence.IsActive()) return;
    if (platform::Animator* animator = _animator.Get()) animator->Play("End", 0);
    _sequence.Complete(true);
    // Hides the button directly, so this does not depend on the sequence's closing callback.
    if (platform::Button* skip = _skipBt.Get()) skip->Owner().SetActive(false);
}

void CharacterRankUpPopup::Close() {
    if (platform::Button* skip = _skipBt.Get()) skip->onClick.RemoveAllListeners();
    const auto& autoRankUp = CharacterRequests::Installed().AutoRankUp;
    // The result tells whether another rank-up has begun; it is false when no function is
    // installed. The hook gets it before the base closes the popup, so the lobby knows whether
    // more is to follow.
    const bool started = autoRankUp && autoRankUp();
    QARVO::Hooks::CallHook("LobbyMainHooks::SetCharacterEnahncePopupOpen", LobbyMainHooks::Installed().SetCharacterEnahncePopupOpen, started);
    BasePopup::Close();
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
