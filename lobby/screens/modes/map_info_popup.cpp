/*
 * Shows one stage before it is played: its rewards, monsters, party and the buttons that start,
 * sweep or automate it. Show passes the stage key to Open, which loads the popup and then fills it
 * through SetData. SetData redraws everything from the design row and MyInfo, and runs again
 * through RefreshData when a character is equipped or a sweep completes. The sweep and auto
 * buttons are toggles that only record a choice; OnClick_Play reads the sweep toggle to decide
 * between sweeping and entering the stage.
 */
#include "lobby/screens/modes/map_info_popup.h"

#include <algorithm>
#include <string>

#include "app/services/service_manager.h"
#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/helpers/top_info_helper.h"
#include "player/map_entry/map_helper.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/popup/popup_opening.h"
#include "ui/popup/touch_action.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Modes {
namespace {

using Cells = ::QARVO::Common::UI::RewardElementHelper::Cells;

bool IsRarest(::Grade grade) { return grade == ::Grade::Unique || grade == ::Grade::Legend; }

// Chapter_2 has its own art and every other group, side modes included, borrows that of Chapter_1.
// The enum name is lowercased to match the sprite names, so Chapter_2 with "_e" gives
// "icon_play_chapter_2_e".
std::string PlayArtName(const StaticData::MapDetailInfo& info, const char* look) {
    const ::MapGroupType art = info.GroupType == ::MapGroupType::Chapter_2 ? ::MapGroupType::Chapter_2 : ::MapGroupType::Chapter_1;
    std::string name = platform::EnumToString(art);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "icon_play_" + name + look;
}

// An item with no entry, or with a null one, counts as zero held.
int32_t HeldCount(const std::string& itemId) {
    const auto* held = MyInfo::Consumes().Find(itemId);
    return held && *held ? (*held)->Count : 0;
}

const StaticData::MapDetailInfo* FindStage(const std::string& stageId) {
    const auto& table = StaticInfo::Instance().MapDetailInfo;
    return StaticData::NeededRow(table, stageId);
}

}  // namespace

void MapInfoPopup::Show(const StaticData::MapDetailInfo& mapDetailInfo, bool isShowLobby) {
    // Only the key goes into the task, so nothing in it depends on the caller's row staying valid
    // while the popup loads.
    platform::FireAndForget(Open(mapDetailInfo.Key(), isShowLobby), "stage popup");
}

// The stage's group chooses the top bar before the popup shows; the row itself is looked up again
// once the popup is open, as the design tables may have been reloaded while its template loaded.
platform::Task<void> MapInfoPopup::Open(std::string stageId, bool isShowLobby) {
    const StaticData::MapDetailInfo* stage = FindStage(stageId);
    // An unknown stage gives Undefined here. The popup is still opened, but the fill below then
    // finds no row and leaves it without data.
    const ::MapGroupType main = stage ? MapGroupTypeHelper::GetMainGroupType(stage->GroupType) : ::MapGroupType::Undefined;
    // A sanctuary shows the character's soul in the top bar.
    const TopInfoType topInfo = main == ::MapGroupType::Sanctuary ? TopInfoHelper::CharacterTopInfo : TopInfoType::Undefined;
    // The id is moved into the closure only after the lookup above has used it. The closure owns
    // its copies because it runs after this point, when the popup is ready.
    auto fill = [stageId = std::move(stageId), main](MapInfoPopup& popup) {
        const StaticData::MapDetailInfo* row = FindStage(stageId);
        if (!row) return;
        popup.SetData(*row);
        if (main == ::MapGroupType::Chapter) TutorialManager::StartSubTutorial(SubTutorialType::ChapterAutoPlay);
    };
    // The lobby flag is set before the popup shows because SetRewardElement reads it through
    // IsShowLobby() while the fill draws the rewards.
    return UI::OpenPopup<MapInfoPopup>(Path, {.beforeShow = [isShowLobby](MapInfoPopup& popup) { popup.SetShowLobby(isShowLobby); },
                                              .topInfo = topInfo,
                                              .fill = std::move(fill)});
}

const QARVO::EventDisp::EventHandlerList& MapInfoPopup::Handlers() const {
    using namespace QARVO::EventDisp;
    // The list is built once and shared by all instances, which is why the handlers receive the
    // popup as self and capture nothing. It starts as a copy of the base list so the base popup's
    // events keep working.
    static const EventHandlerList handlers =
        EventHandlerList(BasePopup::Handlers())
            .On(EventDpType::OnEquipCharacter, [](MapInfoPopup& self, std::shared_ptr<EventParamType>) { self.RefreshData(); })
            .On(EventDpType::OnSweepComplete, [](MapInfoPopup& self, std::shared_ptr<EventParamType>) { self.RefreshData(); });
    return handlers;
}

void MapInfoPopup::Start() {
    BasePopup::Start();
    if (UI::QvButton* button = _playBt.Get()) button->onClick.AddListener([this] { OnClick_Play(); });
    if (UI::QvButton* button = _sweepBt.Get()) button->onClick.AddListener([this] { OnClick_Sweep(); });
    if (UI::QvButton* button = _autoNextBt.Get()) button->onClick.AddListener([this] { OnClick_AutoNext(); });
    if (UI::QvButton* button = _autoReplayBt.Get()) button->onClick.AddListener([this] { OnClick_AutoReplay(); });
    if (platform::Button* button = _tooltipButton.Get()) {
        button->onClick.AddListener([this] { OnClick_ShowTooltip(); });
        // The bubble goes away with a press anywhere but on its own button.
        button->Owner().AddComponent<UI::TouchAction>().Action = [this] {
            UI::DescTooltip* tooltip = _descTooltip.Get();
            if (tooltip && tooltip->IsShown()) tooltip->SetActive(false);
        };
    }
}

void MapInfoPopup::OnClose() {
    // The casts give the braced list a single element type, since the tooltip button is a plain
    // Button. Clearing the listeners drops the closures from Start that hold this popup's pointer.
    for (platform::Button* button : {static_cast<platform::Button*>(_playBt.Get()), static_cast<platform::Button*>(_sweepBt.Get()),
                                     static_cast<platform::Button*>(_autoNextBt.Get()), static_cast<platform::Button*>(_autoReplayBt.Get()),
                                     _tooltipButton.Get()}) {
        if (button) button->onClick.RemoveAllListeners();
    }
    BasePopup::OnClose();
}

CharacterSlotElement* MapInfoPopup::PartySlot(size_t i) const {
    switch (i) {
        case 0: return _characterSlot1.Get();
        case 1: return _characterSlot2.Get();
        case 2: return _characterSlot3.Get();
        default: return nullptr;
    }
}

void MapInfoPopup::SetData(const StaticData::MapDetailInfo& info) {
    // The pointer is kept for RefreshData and the click handlers, so the row has to stay alive
    // while the popup is in use.
    _mapDetailInfo = &info;
    const auto* clearRecord = MyInfo::MapClears().Find(info.Key());
    const bool cleared = clearRecord && *clearRecord;
    const ::MapGroupType main = MapGroupTypeHelper::GetMainGroupType(info.GroupType);
    const int stars = cleared ? (*clearRecord)->RewardedStar : 0;

    if (platform::SceneObject* group = _grBanCharacter.Get()) group->SetActive(!info.BenCharacters.empty());
    if (platform::SceneObject* group = _grNeedCharacter.Get()) group->SetActive(!info.NeedCharacters.empty());
    if (platform::SceneObject* group = _grStarReward.Get()) group->SetActive(!MapGroupTypeHelper::IsChallengeMap(main));
    ShowPortraits(_banCharacters, info.BenCharacters);
    ShowPortraits(_needCharacters, info.NeedCharacters);

    // The order here fixes the row numbers used in the calls below: 0 to 2 are the star rewards, 3
    // and 4 the fixed ones, 5 experience and 6 gold.
    const std::array<RewardCell*, 7> fields = {_oneStar.Get(),      _twoStar.Get(),  _threeStar.Get(), _fixedReward.Get(),
                                                _fixedReward2.Get(), _expReward.Get(), _goldReward.Get()};
    for (size_t row = 0; row < fields.size(); ++row) {
        // A row is seeded with its field only while it is empty, so a redraw reuses the cells
        // already in it instead of adding the same one twice.
        if (rewardRows_[row].empty() && fields[row]) rewardRows_[row].emplace_back(fields[row]);
    }
    // Each star reward counts as received once the rewarded stars reach it. With two stars, rows 0
    // and 1 are marked and row 2 is not.
    SetRewardElement(GetRewardInfo(0, 0, info.StarReward.One), rewardRows_[0], stars > 0);
    SetRewardElement(GetRewardInfo(0, 0, info.StarReward.Two), rewardRows_[1], stars > 1);
    SetRewardElement(GetRewardInfo(0, 0, info.StarReward.Three), rewardRows_[2], stars > 2);
    SetRewardElement(GetRewardInfo(0, 0, info.FixedRewardId), rewardRows_[3], false);
    SetRewardElement(GetRewardInfo(0, 0, info.FixedReward2Id), rewardRows_[4], false);
    SetRewardElement(GetRewardInfo(info.AccountExp, 0, std::string()), rewardRows_[5], false);
    SetRewardElement(GetRewardInfo(0, info.RewardGold, std::string()), rewardRows_[6], false);

    if (MapElement* node = _mapElement.Get()) node->SetData(info);
    for (size_t i = 0; i < 3; ++i) {
        // Party positions are keyed from 1 while the slots count from 0, so slot 0 shows member 1.
        // An empty position passes null to its slot.
        const auto* member = MyInfo::EquippedCharacters().Find(static_cast<uint8_t>(i + 1));
        if (CharacterSlotElement* slot = PartySlot(i)) slot->SetData(member ? *member : nullptr);
    }
    ShowMonsters(info);
    SetPlayButton(info);

    // Sweeping needs all three stars. Chapter stages also need CanUseStamina(), while other groups
    // skip that test, so a three-star chapter stage without it hides the button.
    const bool sweepable = stars >= 3 && (MapHelper::CanUseStamina() || main != ::MapGroupType::Chapter);
    if (UI::QvButton* sweep = _sweepBt.Get()) {
        // The toggle starts switched on whenever sweeping is offered, so Play sweeps by default.
        // Each redraw sets it again, and a choice made in OnClick_Sweep lasts only until the next
        // SetData.
        sweep->SetEnable(sweepable, true);
        sweep->Owner().SetActive(sweepable);
        if (sweepable) TutorialManager::StartSubTutorial(SubTutorialType::InGameSweep);
    }
    // This reset has to come before the auto-next button reads the type. Only an uncleared chapter
    // stage carries the earlier choice over; on a main boss the button may be offered, but it
    // starts switched off.
    if (main != ::MapGroupType::Chapter || cleared) MyInfo::SetAutoPlayType(::AutoPlayType::None);
    if (UI::QvButton* autoNext = _autoNextBt.Get()) {
        autoNext->SetEnable(MyInfo::AutoPlayType() == ::AutoPlayType::AutoNext, true);
        const bool offered = main == ::MapGroupType::Chapter || MapGroupTypeHelper::IsMainBossType(main);
        autoNext->Owner().SetActive(TutorialManager::CheckSubTutorialDone(SubTutorialType::ChapterAutoPlay) && !cleared && offered);
    }
    if (UI::QvButton* autoReplay = _autoReplayBt.Get()) autoReplay->Owner().SetActive(false);
    if (UI::DescTooltip* tooltip = _descTooltip.Get()) tooltip->SetDesc(CodeLocale::Service_UI_ToolTip_RepeatReward);
}

void MapInfoPopup::RefreshData() {
    if (_mapDetailInfo) SetData(*_mapDetailInfo);
}

// Builds one reward from up to three sources. An empty id skips the table lookup and amounts of
// zero or less add nothing, so a stage with no gold yields an empty reward for its row.
StaticData::FixedRewardInfo MapInfoPopup::GetRewardInfo(int exp, int gold, const std::string& infoId) {
    StaticData::FixedRewardInfo reward;
    const auto& table = StaticInfo::Instance().FixedRewardInfo;
    if (!infoId.empty() && table) reward.Merge(StaticData::NeededRow(table, infoId));
    if (exp > 0) reward.RewardInfo.MergeExp(exp);
    if (gold > 0) reward.RewardInfo.MergeMoney(MoneyType::Gold, gold);
    return reward;
}

void MapInfoPopup::SetRewardElement(const StaticData::FixedRewardInfo& info, Cells& element, bool received) {
    ::QARVO::Common::UI::RewardElementHelper::SetRewardElements(&info, element, true, IsShowLobby(), true);
    // The received mark is applied after the cells are filled, and to the whole row, because one
    // reward can take several cells.
    for (const auto& cell : element) {
        if (RewardCell* shown = cell.Get()) shown->SetReceived(received);
    }
}

void MapInfoPopup::ShowPortraits(std::vector<platform::Ref<platform::Image>>& images, const std::vector<std::string>& ids) {
    // Every portrait is hidden first so that a shorter list leaves none behind from the stage
    // shown before. Ids beyond the number of images are not shown: five ids with three images show
    // the first three.
    for (const auto& image : images) {
        if (platform::Image* shown = image.Get()) shown->Owner().SetActive(false);
    }
    for (size_t i = 0; i < ids.size() && i < images.size(); ++i) {
        platform::Image* image = images[i].Get();
        if (!image) continue;
        image->SetSprite(::UI::Constant::GetCharacterSprite(ids[i], 1));
        image->Owner().SetActive(true);
    }
}

void MapInfoPopup::ShowMonsters(const StaticData::MapDetailInfo& info) {
    const auto* found = StaticInfo::Instance().Waves().Find(info.WaveId);
    const ::WaveData* wave = found && *found ? *found : nullptr;
    std::vector<const ::MonsterData*> monsters;
    if (wave) {
        std::vector<const ::MonsterData*> rarest;
        for (const std::string& id : wave->GetAllMonsters()) {
            const auto* monster = StaticInfo::Instance().Monsters().Find(id);
            if (!monster || !*monster) continue;
            (IsRarest((*monster)->Grade) ? rarest : monsters).push_back(*monster);
        }
        // Unique and Legend monsters go behind the others, with wave order kept inside both
        // groups. A wave of Legend A, common B and Unique C becomes B, A, C.
        monsters.insert(monsters.end(), rarest.begin(), rarest.end());
    }
    _monsters.Show(_monsterElement.Get(), _monsterListRoot.Get(), wave, monsters);
    if (wave) {
        // Position 1 is the far end of the row, where the rarest monsters were just placed, so
        // they are in view first. It is set after Show has filled the row.
        if (platform::ScrollRect* row = _monsterScrollView.Get()) row->SetHorizontalNormalizedPosition(1);
    }
}

void MapInfoPopup::SetPlayButton(const StaticData::MapDetailInfo& info) {
    // An empty item id means that the stage is paid for with stamina; otherwise the id names the
    // ticket or material it costs.
    const std::string priceItem = MapGroupTypeHelper::GetNeedMaterialGroupType(info.GroupType);
    const bool canPlay = MapHelper::CanPlay(info.Key());
    if (platform::Image* art = _playEnableImage.Get()) art->SetSprite(::UI::Constant::GetCommonSprite(PlayArtName(info, "_e")));
    if (platform::Image* art = _playDisableImage.Get()) art->SetSprite(::UI::Constant::GetCommonSprite(PlayArtName(info, "_d")));
    UI::QvButton* play = _playBt.Get();
    if (!play) return;
    if (priceItem.empty()) {
        const int32_t stamina = MapHelper::GetStaminaCost(MapGroupTypeHelper::GetMainGroupType(info.GroupType));
        play->SetEnable(MoneyType::Stamina, stamina, canPlay, true, true);
        ShowPlayArt();
        return;
    }
    // An id containing "tk" costs one, any other item three. Holding two of a three-piece material
    // therefore leaves the button disabled even when CanPlay allows the stage.
    const int32_t price = priceItem.find("tk") != std::string::npos ? 1 : 3;
    play->SetEnable(priceItem, price, canPlay && HeldCount(priceItem) >= price, true, true);
    ShowPlayArt();
}

void MapInfoPopup::ShowPlayArt() {
    // This reads the state that SetEnable has just stored, so it must run after it; called
    // earlier, it would show the art of the previous state.
    const bool enabled = _playBt && _playBt->Enabled();
    if (platform::Image* art = _playEnableImage.Get()) art->Owner().SetActive(enabled);
    if (platform::Image* art = _playDisableImage.Get()) art->Owner().SetActive(!enabled);
}

void MapInfoPopup::OnClick_Play() {
    // The check is repeated at the press because the player's state may have changed since the
    // button was drawn.
    if (!_mapDetailInfo || !MapHelper::CanPlay(_mapDetailInfo->Key())) return;
    const UI::QvButton* sweep = _sweepBt.Get();
    // The sweep toggle counts only while its button is visible as well as switched on. With both
    // true the press ends in this branch and never enters the stage, even if there is no player
    // service to send the sweep.
    if (sweep && sweep->Owner().ActiveInHierarchy() && sweep->Enabled()) {
        if (auto* services = ServiceManager::Instance().Player.get()) {
            platform::FireAndForget(services->InGame.SweepGame(_mapDetailInfo), "stage sweep");
        }
        return;
    }
    if (IShortcutScreens* screens = IShortcutScreens::Installed()) screens->StartGamePlay();
}

void MapInfoPopup::OnClick_Sweep() {
    // This flips the toggle and starts nothing; the sweep itself is sent from OnClick_Play.
    if (UI::QvButton* sweep = _sweepBt.Get()) sweep->SetEnable(!sweep->Enabled(), true);
}

void MapInfoPopup::OnClick_AutoNext() {
    UI::QvButton* autoNext = _autoNextBt.Get();
    if (!autoNext) return;
    const bool on = !autoNext->Enabled();
    autoNext->SetEnable(on, true);
    // The choice is stored in MyInfo, so it outlives this popup and the next SetData can restore
    // the button from it.
    MyInfo::SetAutoPlayType(on ? ::AutoPlayType::AutoNext : ::AutoPlayType::None);
    // The tutorial step is cleared by a press in either direction, so switching the option off
    // completes it too.
    TutorialManager::ClearSubStep("ChapterAutoPlay_AutoNextButton", true);
}

// Works like OnClick_AutoNext. Both write the same MyInfo value, so the last one pressed replaces
// the other's choice. SetData keeps this button hidden.
void MapInfoPopup::OnClick_AutoReplay() {
    UI::QvButton* autoReplay = _autoReplayBt.Get();
    if (!autoReplay) return;
    const bool on = !autoReplay->Enabled();
    autoReplay->SetEnable(on, true);
    MyInfo::SetAutoPlayType(on ? ::AutoPlayType::AutoReplay : ::AutoPlayType::None);
    TutorialManager::ClearSubStep("ChapterAutoRePlay_AutoNextButton", true);
}

void MapInfoPopup::OnClick_ShowTooltip() {
    // This only opens the bubble; the touch action added in Start closes it.
    if (UI::DescTooltip* tooltip = _descTooltip.Get()) tooltip->SetActive(true);
}

}  // namespace QARVO::Lobby::Modes
