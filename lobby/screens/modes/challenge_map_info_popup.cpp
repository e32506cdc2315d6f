/*
 * Runs the stage popup of a challenge mode from opening to sweep. Show starts a task that carries
 * only the stage's key; the row is looked up again when the popup is filled, and SetData keeps a
 * pointer to it that later clicks and events read. Play either starts the battle or, with the
 * sweep toggle on, asks the service for a sweep, whose completion event rolls the weekly total up
 * to its new value. SetData then runs once more and puts the toggle back to off.
 */
#include "lobby/screens/modes/challenge_map_info_popup.h"

#include <string>

#include "app/services/service_manager.h"
#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"
#include "lobby/screens/modes/challenge_scores.h"
#include "lobby/screens/social/ranking/ranking_popup.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/ui_tweens.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/map_entry/map_helper.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/popup/popup_opening.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::Modes {
namespace {

void Toast(CodeLocale code, std::vector<LocaleArg> args = {}) {
    if (Common::SystemMessagePanel* toast = Common::SystemMessagePanel::Instance()) toast->PushMessage(code, args);
}

// A shown score back to a number: digits only, so grouping marks of any culture drop out.
uint64_t ShownNumber(const std::string& text) {
    // The digits are taken from left to right, so "1,234" grows through 1, 12 and 123 to 1234; a
    // text without digits gives 0.
    uint64_t value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

}  // namespace

void ChallengeMapInfoPopup::Show(const StaticData::MapDetailInfo& stage) { platform::FireAndForget(Open(stage.Key()), "challenge stage popup"); }

platform::Task<void> ChallengeMapInfoPopup::Open(std::string stageId) {
    // The key is moved into the callback, so filling the popup does not depend on the caller's
    // stage row still being there.
    auto fill = [stageId = std::move(stageId)](ChallengeMapInfoPopup& popup) {
        const auto& table = StaticInfo::Instance().MapDetailInfo;
        // With no row for the key SetData is skipped, so _mapDetailInfo can still be null when a
        // click or an event arrives.
        if (const StaticData::MapDetailInfo* stage = StaticData::NeededRow(table, stageId)) popup.SetData(*stage);
    };
    return UI::OpenPopup<ChallengeMapInfoPopup>(Path, {.fill = std::move(fill)});
}

const QARVO::EventDisp::EventHandlerList& ChallengeMapInfoPopup::Handlers() const {
    using namespace QARVO::EventDisp;
    // The list starts from the base popup's handlers, which this override would otherwise drop.
    static const EventHandlerList handlers =
        EventHandlerList(BasePopup::Handlers())
            .On(EventDpType::OnEquipCharacter, [](ChallengeMapInfoPopup& self, std::shared_ptr<EventParamType>) { self.RefreshData(); })
            .On(EventDpType::OnCompleteMission, [](ChallengeMapInfoPopup& self, std::optional<std::string>) { self.OnCompleteMission(); })
            .On(EventDpType::OnSweepComplete, [](ChallengeMapInfoPopup& self, std::shared_ptr<EventParamType>) { self.OnSweepComplete(); });
    return handlers;
}

void ChallengeMapInfoPopup::Start() {
    if (UI::QvButton* button = _playBt.Get()) button->onClick.AddListener([this] { OnClick_Play(); });
    if (platform::Button* button = _questListBt.Get()) button->onClick.AddListener([this] { OnClick_ShowQuestList(); });
    if (platform::Button* button = _rankingBt.Get()) button->onClick.AddListener([this] { OnClick_Ranking(); });
    if (UI::QvButton* button = _sweepBt.Get()) button->onClick.AddListener([this] { OnClick_Sweep(); });
}

void ChallengeMapInfoPopup::OnClose() {
    for (platform::Button* button : {static_cast<platform::Button*>(_playBt.Get()), _questListBt.Get(), _rankingBt.Get(),
                                     static_cast<platform::Button*>(_sweepBt.Get())}) {
        if (button) button->onClick.RemoveAllListeners();
    }
    BasePopup::OnClose();
}

CharacterSlotElement* ChallengeMapInfoPopup::PartySlot(size_t i) const { return i < _characterSlots.size() ? _characterSlots[i].Get() : nullptr; }

RankingType ChallengeMapInfoPopup::ModeRankingType() const {
    // Before a stage is set the group counts as Undefined, and the ranking type is whatever the
    // helper gives for that.
    const ::MapGroupType group = _mapDetailInfo ? _mapDetailInfo->GroupType : ::MapGroupType::Undefined;
    return MapGroupTypeHelper::GetRankingType(MapGroupTypeHelper::GetMainGroupType(group));
}

void ChallengeMapInfoPopup::SetData(const StaticData::MapDetailInfo& stage) {
    _mapDetailInfo = &stage;
    if (platform::SceneObject* rewards = _grMissionReward.Get()) rewards->SetActive(true);
    if (RaidQuestPanel* panel = _raidQuestPanel.Get()) panel->SetData(stage.GroupType);
    if (RaidQuestListView* list = _raidQuestListView.Get()) {
        // The list is active only around Init and then switched off, so it is filled but stays
        // hidden until the quest list button shows it.
        list->Owner().SetActive(true);
        list->Init(stage.GroupType);
        list->Owner().SetActive(false);
    }
    const RankingType type = ModeRankingType();
    if (QvText* best = _BestScore.Get()) best->SetText(ChallengeScores::Text(ChallengeScores::Best(type)));
    if (QvText* total = _TotalScore.Get()) total->SetText(ChallengeScores::Text(ChallengeScores::Total(type)));
    for (size_t i = 0; i < _characterSlots.size(); ++i) {
        // The party counts its slots from 1 and the vector from 0, so index 2 shows slot 3. A slot
        // without a member is given null.
        const auto* member = MyInfo::EquippedCharacters().Find(static_cast<uint8_t>(i + 1));
        if (CharacterSlotElement* slot = _characterSlots[i].Get()) slot->SetData(member ? *member : nullptr);
    }
    ShowMonsters(stage);
    if (UI::QvButton* play = _playBt.Get()) {
        play->SetEnable(MapGroupTypeHelper::GetNeedMaterialGroupType(stage.GroupType), 1, true, true, true);
    }
    // Each fill switches the sweep off, so after a change of character or a finished sweep the
    // player has to turn it on again.
    if (UI::QvButton* sweep = _sweepBt.Get()) sweep->SetEnable(false, true);
}

void ChallengeMapInfoPopup::RefreshData() {
    if (_mapDetailInfo) SetData(*_mapDetailInfo);
}

void ChallengeMapInfoPopup::ShowMonsters(const StaticData::MapDetailInfo& stage) {
    const auto* found = StaticInfo::Instance().Waves().Find(stage.WaveId);
    const ::WaveData* wave = found && *found ? *found : nullptr;
    // Each monster keeps the cell of its place in the wave; one without a record leaves its cell hidden.
    std::vector<const ::MonsterData*> monsters;
    if (wave) {
        for (const std::string& id : wave->GetAllMonsters()) {
            const auto* monster = StaticInfo::Instance().Monsters().Find(id);
            monsters.push_back(monster && *monster ? *monster : nullptr);
        }
    }
    _monsters.Show(_monsterElement.Get(), _monsterListRoot.Get(), wave, monsters);
}

void ChallengeMapInfoPopup::OnClick_Play() {
    if (!_mapDetailInfo || !MapHelper::CanPlay(_mapDetailInfo->Key())) return;
    const UI::QvButton* sweep = _sweepBt.Get();
    // The toggle decides what Play does: visible and on, it turns the click into a sweep request
    // and no battle starts. The scores are not touched here; they wait for OnSweepComplete.
    if (sweep && sweep->Owner().ActiveInHierarchy() && sweep->Enabled()) {
        auto* services = ServiceManager::Instance().Player.get();
        if (services) platform::FireAndForget(services->InGame.SweepChallengeGame(_mapDetailInfo), "challenge sweep");
        return;
    }
    // Both choices go into MyInfo before StartGamePlay, which takes no arguments and so is not
    // handed the stage directly.
    MyInfo::SetAutoPlayType(::AutoPlayType::None);
    MyInfo::SetSelectedMapId(_mapDetailInfo->Key());
    if (IShortcutScreens* screens = IShortcutScreens::Installed()) screens->StartGamePlay();
}

void ChallengeMapInfoPopup::OnClick_Sweep() {
    UI::QvButton* sweep = _sweepBt.Get();
    if (!sweep) return;
    // Without a best score record the toggle cannot be switched. A recorded score of 0 passes,
    // since the test is whether the optional holds a value, not what the value is.
    if (!ChallengeScores::Best(ModeRankingType())) {
        Toast(CodeLocale::Service_UI_Sweep_Challenge);
        return;
    }
    if (!sweep->Enabled()) Toast(CodeLocale::Service_UI_Sweep_Challenge);
    sweep->SetEnable(!sweep->Enabled(), true);
}

void ChallengeMapInfoPopup::OnClick_ShowQuestList() {
    if (RaidQuestListView* list = _raidQuestListView.Get()) list->Owner().SetActive(true);
}

void ChallengeMapInfoPopup::OnClick_Ranking() { Ranking::RankingPopup::Show(ModeRankingType()); }

void ChallengeMapInfoPopup::OnCompleteMission() {
    if (!_mapDetailInfo) return;
    if (RaidQuestPanel* panel = _raidQuestPanel.Get()) panel->SetData(_mapDetailInfo->GroupType);
    // Unlike SetData, this leaves the list's active state alone, so a list the player has open
    // stays open.
    if (RaidQuestListView* list = _raidQuestListView.Get()) list->Init(_mapDetailInfo->GroupType);
    RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::Challenge_Raid);
    RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::Challenge_Infinity);
}

void ChallengeMapInfoPopup::OnSweepComplete() {
    QvText* total = _TotalScore.Get();
    if (!_mapDetailInfo || !total || total->GetText() == "-") return;
    const ::MapGroupType mainGroup = MapGroupTypeHelper::GetMainGroupType(_mapDetailInfo->GroupType);
    Toast(CodeLocale::Service_UI_Sweep_Challenge_Complete, {MapGroupTypeHelper::GetLocale(mainGroup)});
    const uint64_t target = ChallengeScores::Total(ModeRankingType()).value_or(0);
    total->SetColor(*platform::Color::FromHex("#32FF00"));
    // The label still shows the total drawn before the sweep, so it gives the start of the roll
    // while the cache gives the end: with "1,200" shown and 1500 cached, the number runs from 1200
    // to 1500.
    const uint64_t start = ShownNumber(total->GetText());
    if (const auto& sounds = StaticInfo::Instance().UISoundInfo) UI::UISoundHelper::PlayAndForget(sounds->GameResultScore);
    scoreRoll_ = UIExtensionMethod::RollingCommaNum(*total, start, target, kRollSeconds, "");
    scoreRoll_.OnComplete([this] {
        if (QvText* text = _TotalScore.Get()) {
            platform::ColorTo(*text, platform::Color::White(), kRollSeconds);
        }
        // Runs when the roll is over, because SetData writes the total's text itself and would
        // overwrite a number still rolling.
        RefreshData();
    });
}

}  // namespace QARVO::Lobby::Modes
