/*
 * Shows the end of a battle as one long animation and then leads the player out. SetData sets the
 * still parts and the buttons, then appends the steps to _sequence in playing order: stars or
 * score, character rows, rewards, ending. _isPlaying is true while that runs; OnEnd completes the
 * rest at once, whether called by the skip button, by another button or by the last step. The way
 * out is recorded in MyInfo as a selected map and an auto play type before the battle is left, so
 * SetButton and the click handlers depend on each other.
 */
#include "battle/view/result/game_result_popup.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "battle/core/scene/battle_shell.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/world/system_cache.h"
#include "data/resources/ui_sound_info.h"
#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"
#include "foundation/extensions/animator_extensions.h"
#include "foundation/extensions/number_text.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/random/thread_local_random.h"
#include "platform/scene/set_active.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/db/map_clear.h"
#include "player/helpers/auto_play_type_helper.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/map_entry/map_helper.h"
#include "player/my_info/my_info.h"
#include "services/ingame/game_result.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/popup/popup_opening.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Play::View::InGameResult {
namespace {

using Common::UI::BoxRewardItemElement;
using Common::UI::RewardElementHelper;

constexpr const char* kStartClip = "InGame_Result_Start";
constexpr const char* kLastStoryMap = "Chapter_15";
// Chapter_1 stages numbered up to the first constant get a fixed hint after a loss; elsewhere one
// of kHintCount hints is drawn.
constexpr int32_t kFirstHintsUpTo = 30;
constexpr int32_t kHintCount = 7;

// The member pointer lets a caller name the sound without touching the table, which may be absent;
// then nothing plays.
void PlaySound(std::string UISoundInfo::*sound) {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    if (sounds) UI::UISoundHelper::PlayAndForget((*sounds).*sound);
}

// Clicks and raycasts are switched together, so a group hidden with false does not swallow taps
// meant for what lies behind it.
void SetGroup(platform::CanvasGroup* group, float alpha, bool interactable) {
    if (!group) return;
    group->SetAlpha(alpha);
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(interactable);
}

void Toast(CodeLocale text) {
    if (auto* panel = QARVO::Lobby::Common::SystemMessagePanel::Instance()) panel->PushMessage(text);
}

// A map without a clear record counts as 0 stars.
int32_t RecordedStars(const std::string& mapId) {
    const auto record = MyInfo::MapClears().Get(mapId);
    return record ? record->RewardedStar : 0;
}

const StaticData::FixedRewardInfo* FixedReward(const std::string& id) {
    return id.empty() ? nullptr : StaticData::NeededRow(StaticInfo::Instance().FixedRewardInfo, id);
}

}  // namespace

// Does not wait for the popup: the caller goes on while it is still opening.
void GameResultPopup::Show(std::shared_ptr<EventDisp::GameResultParam> param) {
    platform::FireAndForget(Open(std::move(param)), "game result popup");
}

// The result is moved through the fill callback into SetData, so the callback is good for one
// call.
platform::Task<void> GameResultPopup::Open(std::shared_ptr<EventDisp::GameResultParam> param) {
    return UI::OpenPopup<GameResultPopup>(
        Path, {.fill = [param = std::move(param)](GameResultPopup& popup) mutable { popup.SetData(std::move(param)); }});
}

void GameResultPopup::Start() {
    if (UI::QvButton* lobby = _lobbyBt.Get()) lobby->onClick.AddListener([this] { OnClickLobby(); });
    if (UI::QvButton* replay = _replayBt.Get()) replay->onClick.AddListener([this] { OnClickReplay(); });
    if (UI::QvButton* next = _nextBt.Get()) next->onClick.AddListener([this] { OnClickNext(); });
    if (platform::Button* skip = _skipResult.Get()) skip->onClick.AddListener([this] { OnEnd(); });
    if (platform::Button* autoNext = _autoNextBt.Get()) autoNext->onClick.AddListener([this] { OnClickAutoNext(); });
}

void GameResultPopup::OnClose() {
    for (platform::Button* button : std::array<platform::Button*, 4>{_lobbyBt.Get(), _replayBt.Get(), _nextBt.Get(), _autoNextBt.Get()}) {
        if (button) button->onClick.RemoveAllListeners();
    }
    BasePopup::OnClose();
}

bool GameResultPopup::IsChallenge() const { return MapGroupTypeHelper::IsChallengeMap(_mainGroupType); }
// Without a GameResult this and IsClearedStory are both false: such a battle counts as neither
// lost nor won. Both read _gameResult directly, so it must be set.
bool GameResultPopup::IsFail() const { return _gameResult->GameResult && _gameResult->GameResult->EndType == ::GameEndType::Fail; }
bool GameResultPopup::IsClearedStory() const {
    return !IsChallenge() && _gameResult->GameResult && _gameResult->GameResult->EndType == ::GameEndType::Clear;
}

// Stars count from 1 here, unlike the zero-based index of Star().
BoxRewardItemElement* GameResultPopup::StarRewardCell(int32_t star) const {
    switch (star) {
        case 1: return _oneStarReward.Get();
        case 2: return _twoStarReward.Get();
        case 3: return _threeStarReward.Get();
        default: return nullptr;
    }
}

// Can run more than once on the same popup, since RePlay feeds the stored result in again; each
// part therefore resets its widgets before it appends steps. A null result changes nothing.
void GameResultPopup::SetData(std::shared_ptr<EventDisp::GameResultParam> param) {
    if (!param) return;
    _gameResult = std::move(param);
    if (!_gameResult->MapDetailInfo) {
        // A result without its stage offers only the way back to the lobby.
        SetActive(_replayBt, false);
        SetActive(_nextBt, false);
        SetActive(_skipResult, false);
        SetGroup(_btGroup.Get(), 1, true);
        return;
    }
    const StaticData::MapDetailInfo& map = *_gameResult->MapDetailInfo;
    _mainGroupType = MapGroupTypeHelper::GetMainGroupType(map.GroupType);
    const int32_t rewardedStar = RecordedStars(map.Key());
    if (_gameResult->PlayerResults.empty()) {
        // Nothing to present, but the battle still needs its way out.
        SetButton(rewardedStar);
        // SetButton prepares for the animation, with the skip button shown and the button group
        // hidden. No animation follows here, so both are reversed.
        SetActive(_skipResult, false);
        SetGroup(_btGroup.Get(), 1, true);
        return;
    }
    // Stays 0 without an animator or the start clip, and the first step then begins at once.
    _resultTime = 0;
    if (platform::Animator* animator = _animator.Get()) {
        const auto lengths = Extensions::GetAnimationsLength(*animator);
        if (lengths && lengths->contains(kStartClip)) _resultTime = lengths->at(kStartClip);
    }
    // Anything but Clear, a missing GameResult included, gets the FAIL banner, sound and hint.
    const bool clear = _gameResult->GameResult && _gameResult->GameResult->EndType == ::GameEndType::Clear;
    if (platform::Image* banner = _resultBgImage.Get()) {
        if (auto sprite = UI::Constant::GetIngameSprite(std::string("GameResult_") + (clear ? "Clear" : "Fail"))) banner->SetSprite(sprite);
        banner->SetColor(clear ? platform::Color::FromBytes(0xFF, 0xB8, 0x30) : platform::Color::FromBytes(0x9A, 0x5A, 0x66));
    }
    if (QvText* text = _resultText.Get()) text->SetText(clear ? "VICTORY" : "FAIL");
    PlaySound(clear ? &UISoundInfo::GameResultVictory : &UISoundInfo::GameResultFail);
    if (QvText* hint = _retryDesc.Get()) {
        hint->Owner().SetActive(!clear);
        if (!clear) {
            if (map.GroupType == ::MapGroupType::Chapter_1 && map.MapUI.Number <= kFirstHintsUpTo) {
                hint->SetLocale(CodeLocale::Ingame_Result_RetryDesc_1);
            } else {
                // The upper bound is exclusive, so this draws 1 to 7 and the key ends in that
                // number.
                const int32_t n = Utill::RandomLib::ThreadLocalRandom::Range(1, kHintCount + 1);
                hint->SetLocale("Code.Ingame_Result_RetryDesc_" + std::to_string(n));
            }
        }
    }
    const bool challenge = IsChallenge();
    if (platform::CanvasGroup* score = _grScore.Get()) score->Owner().SetActive(challenge);
    SetActive(_grStarReward.Get(), !challenge);
    SetButton(rewardedStar);

    // Set before any step exists, because the click handlers and AutoContinue use it to tell
    // whether there is still something to complete.
    _isPlaying = true;
    // Stops a run still going from an earlier SetData, which would otherwise move the same widgets
    // as the new one.
    _sequence.Kill();
    _sequence = platform::NewSequence();
    if (platform::Animator* animator = _animator.Get()) animator->Play("Play");
    // Holds the steps back until the animator's start clip has had its time.
    _sequence.AppendInterval(_resultTime);
    if (challenge) {
        AppendScorePart();
    } else {
        AppendStarPart(rewardedStar);
    }
    AppendCharacterPart();
    _sequence.AppendCallback([] { PlaySound(&UISoundInfo::GameResultReward); });
    AppendRewardPart(rewardedStar);
    AppendEnding();
    _sequence.SetTarget(*this);
}

// Does more than set buttons: it also picks the map stored as selected and ends auto play after a
// loss. Needs _gameResult with its MapDetailInfo.
void GameResultPopup::SetButton(int32_t rewardedStar) {
    const StaticData::MapDetailInfo& map = *_gameResult->MapDetailInfo;
    // Returns before the player's selected map and auto play type are touched.
    if (BattleShell::ToolMode()) {
        SetActive(_replayBt, false);
        SetActive(_nextBt, false);
        return;
    }
    const bool canEnter = MapHelper::CheckErrorPlayMap(map.Key());
    const bool clearedStory = IsClearedStory();
    const StaticData::MapDetailInfo* next = map.NextMap();
    // Auto replay stays on this map. Otherwise a cleared story map moves on to the next one if
    // that exists and is not update-locked; a loss, a challenge or a locked next map stays here.
    // OnClickNext relies on this choice.
    if (MyInfo::AutoPlayType() == ::AutoPlayType::AutoReplay) {
        MyInfo::SetSelectedMapId(map.Key());
    } else if (clearedStory && next && !next->UpdateLock) {
        MyInfo::SetSelectedMapId(next->Key());
    } else {
        MyInfo::SetSelectedMapId(map.Key());
    }
    // With 2 stars on record the button is shown, and enabled if the map can be entered; with 3 it
    // is hidden.
    if (UI::QvButton* replay = _replayBt.Get()) {
        replay->SetEnable(canEnter && rewardedStar < 3);
        replay->Owner().SetActive(rewardedStar < 3);
    }
    if (UI::QvButton* nextButton = _nextBt.Get()) {
        nextButton->SetEnable(clearedStory && canEnter);
        // Besides a cleared story map, this needs a clear record for kLastStoryMap; until then the
        // button stays hidden.
        nextButton->Owner().SetActive(clearedStory && MyInfo::MapClears().Get(kLastStoryMap) != nullptr);
    }
    SetGroup(_btGroup.Get(), 0, false);
    // Has to happen before AppendEnding, which reads the auto play type to choose between the two
    // endings.
    if (IsFail() && AutoPlayTypeHelper::IsAutoPlay(MyInfo::AutoPlayType())) {
        Toast(CodeLocale::Service_UI_AutoPlayCancel);
        MyInfo::SetAutoPlayType(::AutoPlayType::Fail);
    }
    SetActive(_autoNextBt, false);
    SetGroup(_autoNextGroup.Get(), 0, false);
    SetActive(_skipResult, true);
    // Buttons were just switched on or off; rebuilding now settles their places before the group
    // fades in.
    if (platform::CanvasGroup* group = _btGroup.Get()) {
        if (auto* rect = group->Owner().GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

// Takes the stars on record for the map. With 2, the first star appears with its sound and
// particles, its effect runs, then the second follows; the third stays hidden.
void GameResultPopup::AppendStarPart(int32_t rewardedStar) {
    static constexpr std::array<std::string UISoundInfo::*, 3> kStarSounds{&UISoundInfo::GameResultStar1, &UISoundInfo::GameResultStar2,
                                                                          &UISoundInfo::GameResultStar3};
    for (size_t t = 0; t < 3; ++t) {
        SetActive(Star(t), false);
        if (t < _starParticles.size()) SetActive(_starParticles[t].Get(), false);
    }
    // The cap of 3 keeps the index inside kStarSounds. The particle and effect lists are checked
    // separately, as they may be shorter.
    for (int32_t t = 0; t < std::min(rewardedStar, 3); ++t) {
        const auto index = static_cast<size_t>(t);
        _sequence.AppendCallback([this, index] {
            SetActive(Star(index), true);
            PlaySound(kStarSounds[index]);
            if (index < _starParticles.size()) SetActive(_starParticles[index].Get(), true);
        });
        if (index < _starEffects.size() && _starEffects[index]) _sequence.Append(_starEffects[index]->GetSequence());
    }
}

// Needs the group and both texts; if one is missing, the whole part is left out and the sequence
// goes on with the characters.
void GameResultPopup::AppendScorePart() {
    platform::CanvasGroup* group = _grScore.Get();
    QvText* total = _totalScoreText.Get();
    QvText* score = _scoreText.Get();
    if (!group || !total || !score) return;
    group->SetAlpha(0);
    // The text's place for the number is where the counting number goes.
    std::string prefix = CodeLocaleManager::GetValue(CodeLocale::Service_UI_Challenge_TotalScore);
    // Cuts the three characters of the placeholder, so "Total {0}" becomes "Total "; a text
    // without one is used whole.
    if (const size_t slot = prefix.find("{0}"); slot != std::string::npos) prefix.erase(slot, 3);
    const float previous = _gameResult->PrvTotalScore;
    uint64_t gained = 0;
    // A raid gains the damage done to the boss, Infinity the kills of all its players; another
    // challenge family gains 0.
    if (_mainGroupType == ::MapGroupType::Raid && _gameResult->GameResult) {
        gained = _gameResult->GameResult->BossDamage;
    } else if (_mainGroupType == ::MapGroupType::Infinity) {
        for (const auto& [id, player] : _gameResult->PlayerResults) {
            // Clamped before the cast, since a negative count would turn into a huge unsigned
            // number.
            if (player) gained += static_cast<uint64_t>(std::max(0, player->PlayerStatisticsInfo.Kill));
        }
    }
    total->SetText(prefix + Extensions::ToCommaString(previous));
    total->SetColor(platform::Color::White());
    score->SetText("+" + Extensions::ToCommaString(gained));
    score->SetColor(UI::ColorConstant::PlusValueColor());
    _sequence.Append(platform::FadeTo(*group, 1, 0.6));
    _sequence.AppendCallback([] { PlaySound(&UISoundInfo::GameResultScore); });
    // With 1000 before and 250 gained, the total climbs to 1250 in 1 s while "+250" runs down to
    // "+0" in 1.5 s. The fade below is appended, so it waits for the longer of the two.
    _sequence.Append(UIExtensionMethod::RollingCommaNum(*total, previous, previous + static_cast<float>(gained), 1.0f, prefix, false));
    _sequence.Join(UIExtensionMethod::RollingCommaNum(*score, gained, uint64_t{0}, 1.5f, "+"));
    _sequence.Append(platform::FadeTo(*score, 0, 0.5));
    _sequence.Join(platform::ColorTo(*total, UI::ColorConstant::PlusValueColor(), 0.5));
}

// The sums take in every player with a result, even those beyond the last row, so the bars show
// shares of the whole party.
void GameResultPopup::AppendCharacterPart() {
    int64_t sumDamage = 0;
    int32_t sumKill = 0;
    std::vector<std::shared_ptr<const ::PlayerResult>> players;
    for (const auto& [id, player] : _gameResult->PlayerResults) {
        if (!player) continue;
        sumDamage += player->PlayerStatisticsInfo.Damage;
        sumKill += player->PlayerStatisticsInfo.Kill;
        players.push_back(player);
    }
    // Highest damage comes first; the stable sort leaves players with equal damage in the order of
    // PlayerResults.
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a->PlayerStatisticsInfo.Damage > b->PlayerStatisticsInfo.Damage; });
    // Hidden first, so that rows beyond the number of players stay out of sight.
    for (const auto& row : _characterResults) SetActive(row, false);
    for (size_t i = 0; i < players.size() && i < _characterResults.size(); ++i) {
        if (CharacterResult* row = _characterResults[i].Get()) {
            row->Owner().SetActive(true);
            row->SetData(_mainGroupType, players[i]);
        }
    }
    // Runs after the rows are filled, because GetSequence reads the player and start values that
    // SetData put there.
    for (const auto& row : _characterResults) {
        _sequence.AppendCallback([] { PlaySound(&UISoundInfo::GameResultCharacter); });
        if (CharacterResult* found = row.Get()) _sequence.Append(found->GetSequence(sumDamage, sumKill));
    }
}

// Handles two sets of cells: the fixed ones for stars newly earned, and the list built from the
// battle's own rewards.
void GameResultPopup::AppendRewardPart(int32_t rewardedStar) {
    if (platform::CanvasGroup* group = _rewardGroup.Get()) {
        group->SetAlpha(0);
        // The cells take no taps while they appear; OnEnd turns this back on.
        group->SetBlocksRaycasts(false);
        _sequence.Append(platform::FadeTo(*group, 1, 0.3));
    }
    const StaticData::MapDetailInfo& map = *_gameResult->MapDetailInfo;
    // A dungeon shows no star rewards even if its map row lists some.
    const bool noStarRewards = map.StarReward.IsEmpty() || _mainGroupType == ::MapGroupType::Dungeon;
    const std::array<const std::string*, 3> ids{&map.StarReward.One, &map.StarReward.Two, &map.StarReward.Three};
    for (int32_t star = 1; star <= 3; ++star) {
        BoxRewardItemElement* cell = StarRewardCell(star);
        if (!cell) continue;
        if (!noStarRewards) RewardElementHelper::SetRewardElementOnce(FixedReward(*ids[static_cast<size_t>(star - 1)]), *cell, true, false);
        // Shows just the stars gained by this battle: with 1 before and 3 on record now, cells 2
        // and 3 appear and cell 1 stays hidden.
        cell->Owner().SetActive(!noStarRewards && star > _gameResult->PrevRewardedStar && star <= rewardedStar);
    }
    StaticData::FixedRewardInfo reward;
    if (_gameResult->RewardInfo) reward.RewardInfo = *_gameResult->RewardInfo;
    platform::SceneObject* parent = _parent.Get();
    // Without a parent there is nowhere to put the list; the star cells above are already done.
    if (!parent) return;
    _rewardElements = RewardElementHelper::CreateRewardElements(&reward, Common::UI::RewardCellTemplate{&_rewardElement, nullptr}, parent,
                                                                &_rewardElements, nullptr, 0, true, false, true, nullptr, true);
    // Active boxes are emptied now and play when the sequence reaches them, so their contents are
    // not given away early. References are kept instead of pointers, and a box that is gone by
    // then is skipped.
    std::vector<platform::Ref<BoxRewardItemElement>> boxes;
    for (const auto& element : _rewardElements) {
        if (auto* box = dynamic_cast<BoxRewardItemElement*>(element.Get()); box && box->Owner().ActiveSelf()) {
            box->SetEmpty();
            boxes.emplace_back(box);
        }
    }
    if (auto* rect = parent->GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    _sequence.AppendCallback([boxes] {
        for (const auto& box : boxes) {
            if (box) box->Play();
        }
    });
}

// Auto play ends with the cancel button and a timed departure, a normal game with the ordinary
// buttons. Both groups become clickable once their fade is over.
void GameResultPopup::AppendEnding() {
    if (AutoPlayTypeHelper::IsAutoPlay(MyInfo::AutoPlayType())) {
        if (platform::CanvasGroup* group = _autoNextGroup.Get()) {
            group->Owner().SetActive(true);
            group->SetAlpha(0);
        }
        _sequence.AppendCallback([this] { SetActive(_autoNextBt, true); });
        if (platform::CanvasGroup* group = _autoNextGroup.Get()) _sequence.Append(platform::FadeTo(*group, 1, kButtonFadeSeconds));
        _sequence.AppendCallback([this] {
            SetGroup(_autoNextGroup.Get(), 1, true);
            _isPlaying = false;
        });
        // Must follow the step that clears _isPlaying: AutoContinue, finding it still true, would
        // call OnEnd and stop there without leaving the battle.
        _sequence.AppendCallback([this] { StartRoutine(AutoContinue()); });
        return;
    }
    if (platform::CanvasGroup* group = _btGroup.Get()) _sequence.Append(platform::FadeTo(*group, 1, kButtonFadeSeconds));
    _sequence.AppendCallback([this] { SetGroup(_btGroup.Get(), 1, true); });
    _sequence.AppendCallback([this] { OnEnd(); });
}

// Skipping completes the sequence instead of dropping it, so the remaining callbacks still run and
// stars, rewards and buttons reach their final state. With auto play on, that also starts
// AutoContinue.
void GameResultPopup::OnEnd() {
    SetActive(_skipResult, false);
    _isPlaying = false;
    if (platform::CanvasGroup* group = _rewardGroup.Get()) group->SetBlocksRaycasts(true);
    // The sequence's own last step runs OnEnd again: it must find nothing left to complete.
    if (_sequence.IsActive()) std::exchange(_sequence, platform::Sequence()).Complete(true);
    if (platform::Animator* animator = _animator.Get()) animator->Play("End");
}

// Plays the whole presentation again from the stored result; without one nothing happens.
void GameResultPopup::RePlay() { SetData(_gameResult); }

platform::FrameRoutine GameResultPopup::AutoContinue() {
    if (!AutoPlayTypeHelper::IsAutoPlay(MyInfo::AutoPlayType())) co_return;
    if (_isPlaying) {
        OnEnd();
        co_return;
    }
    // The type is tested again after the wait, because the player can cancel auto play meanwhile;
    // the popup then stays open.
    co_yield platform::WaitSeconds{kAutoNextWaitSeconds};
    if (AutoPlayTypeHelper::IsAutoPlay(MyInfo::AutoPlayType())) GoToLobby();
}

// A LeaveBattle callback, if set, takes the place of the shell's own way out.
void GameResultPopup::GoToLobby() {
    if (LeaveBattle) {
        LeaveBattle();
        return;
    }
    BattleShell::LeaveToLobby();
}

void GameResultPopup::OnClickLobby() {
    if (_isPlaying) OnEnd();
    // Must stand before IsFail below, which reads _gameResult without a check.
    if (!_gameResult) return GoToLobby();
    // Tool mode has no lobby trip: the shell resumes, the wave is stopped and just the popup
    // closes.
    if (BattleShell::ToolMode()) {
        BattleShell::Resume();
        if (auto* waves = GSystem::SystemCache::Get<GSystem::WaveSystem>()) waves->StopWave();
        Close();
        return;
    }
    // Going to the lobby ends any auto play; a loss is kept apart from a plain exit.
    MyInfo::SetAutoPlayType(IsFail() ? ::AutoPlayType::Fail : ::AutoPlayType::None);
    GoToLobby();
}

void GameResultPopup::OnClickReplay() {
    if (_isPlaying) OnEnd();
    if (!AutoPlayTypeHelper::IsAutoPlay(MyInfo::AutoPlayType())) MyInfo::SetAutoPlayType(::AutoPlayType::Replay);
    // SetButton may already have selected the next map after a clear, so this one is put back
    // before leaving.
    if (_gameResult && _gameResult->MapDetailInfo) MyInfo::SetSelectedMapId(_gameResult->MapDetailInfo->Key());
    GoToLobby();
}

// Sets no map itself: it goes with the one SetButton selected, which is still this map if the next
// one is locked. A running auto play type is left as it is here and in OnClickReplay.
void GameResultPopup::OnClickNext() {
    if (_isPlaying) OnEnd();
    if (!AutoPlayTypeHelper::IsAutoPlay(MyInfo::AutoPlayType())) MyInfo::SetAutoPlayType(::AutoPlayType::Next);
    GoToLobby();
}

// Cancels the departure without leaving: None makes AutoContinue's check after the wait fail, and
// the ordinary buttons take the place of the auto play group. OnEnd comes first because completing
// the sequence shows that group again.
void GameResultPopup::OnClickAutoNext() {
    if (_isPlaying) OnEnd();
    Toast(CodeLocale::Service_UI_AutoPlayCancel);
    MyInfo::SetAutoPlayType(::AutoPlayType::None);
    SetGroup(_autoNextGroup.Get(), 0, false);
    SetGroup(_btGroup.Get(), 1, true);
}

}  // namespace QARVO::Play::View::InGameResult
