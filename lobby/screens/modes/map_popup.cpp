/*
 * Opens the stage map of one group and fills it, along with the side panel for groups that have
 * one. MapPopup::Show starts Open, which has Init prepare the map view and then SetData fill the
 * title, path, background, chapter buttons and panel. The chapter buttons call SetData again on
 * the same popup, so each step there must also undo what the previous group left behind.
 * MapInfoView builds its texts, icons and reward from the group's enum name, which ties those
 * names to the sprite and locale keys. A change of the selected stage arrives as an event and only
 * refreshes the marks on the nodes.
 */
#include "lobby/screens/modes/map_popup.h"

#include <algorithm>
#include <string>

#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/helpers/top_info_helper.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/popup/popup_opening.h"
#include "ui/reward_popups/random_reward_probability_popup.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/sprites/constant.h"
#include "ui/sprites/sprite_names.h"

namespace QARVO::Lobby::Modes {
namespace {

// Shared by GroupReward and the click handler in SetReward, so the box that is drawn and the box
// whose odds are opened have the same key.
std::string SanctuaryBoxKey(::MapGroupType groupType) { return ::UI::LowerName(platform::EnumToString(groupType)) + "_random_box"; }

}  // namespace

// Picks the family by main group type and then the exact group, so a rift or dungeon without a
// line of its own yields an empty reward. Boxes and consumables carry a count of 0 because only
// the kind matters here; the 100 gold of Dungeon_1 isn't a real payout either, since SetReward
// sets the cell's count to 0 afterwards.
StaticData::FixedRewardInfo MapInfoView::GroupReward(::MapGroupType groupType) {
    StaticData::FixedRewardInfo reward;
    const auto box = [&reward](std::string key) { reward.RandomBoxes = std::vector<StaticData::RandomBoxModel>{{std::move(key), 0, 0}}; };
    const auto consumable = [&reward](std::string id) { reward.RewardInfo.Consumes = std::vector<ConsumeModel>{ConsumeModel(std::move(id), 0)}; };
    switch (MapGroupTypeHelper::GetMainGroupType(groupType)) {
        case ::MapGroupType::Sanctuary: box(SanctuaryBoxKey(groupType)); break;
        case ::MapGroupType::Rift:
            if (groupType == ::MapGroupType::Rift_1) consumable("mat_sc_amply_Parts");
            if (groupType == ::MapGroupType::Rift_2) consumable("mat_sc_amply_Rune");
            if (groupType == ::MapGroupType::Rift_3) consumable("mat_sc_amply_Relic");
            break;
        case ::MapGroupType::Dungeon:
            if (groupType == ::MapGroupType::Dungeon_1) reward.RewardInfo.MergeMoney(MoneyType::Gold, 100);
            if (groupType == ::MapGroupType::Dungeon_2) box("epic_random_soul_box");
            if (groupType == ::MapGroupType::Dungeon_3) box("epic_random_rune_box");
            if (groupType == ::MapGroupType::Dungeon_4) box("epic_random_parts_box");
            if (groupType == ::MapGroupType::Dungeon_5) box("sc_random_box");
            break;
        default: break;
    }
    return reward;
}

void MapInfoView::SetData(::MapGroupType groupType) {
    const std::string name = platform::EnumToString(groupType);
    if (platform::Image* title = _titleImage.Get()) title->SetSprite(::UI::Constant::GetMapSprite("map_title_" + name));
    SetReward(groupType);
    if (QvText* text = _name.Get()) text->SetLocale("Data_MapGroupType_" + name + "_Name");
    if (QvText* text = _desc.Get()) text->SetLocale("Data_MapGroupType_" + name + "_Desc");
    // Slot numbers in the keys start at 1: for Rift_1 the first slot looks up "Rift_1_Skill_1".
    // The sprite decides whether a rule exists, so a group with fewer icons than slots hides the
    // rest, and a slot hidden earlier comes back once its icon is found.
    for (size_t i = 0; i < _characteristicSlot.size(); ++i) {
        CharacterPanel::Info::CharacterSkillSlot* slot = _characteristicSlot[i].Get();
        if (!slot) continue;
        const std::string id = name + "_Skill_" + std::to_string(i + 1);
        auto icon = ::UI::Constant::GetMapSprite(id);
        slot->Owner().SetActive(icon != nullptr);
        if (!icon) continue;
        // The callback keeps a raw pointer to this view, so the view must live as long as the slot
        // can be clicked.
        slot->SetSkillSlot(std::move(icon), "Data_MapGroupType_" + id + "_Name", "Data_MapGroupType_" + id + "_Desc",
                           [this](platform::Image& image, const std::string& nameKey, const std::string& descKey) {
                               OnClick_SkillSlot(image, nameKey, descKey);
                           });
    }
}

void MapInfoView::OnClick_SkillSlot(platform::Image& image, const std::string& nameKey, const std::string& descKey) {
    // The keys are translated at the click and not when the slot is filled, so the tooltip uses
    // the texts current at that moment.
    TooltipHelper::ShowTooltip(std::string(), image.Sprite(), LocaleManager::Instance().Get(nameKey), LocaleManager::Instance().Get(descKey), &image.Owner(),
                               false, false, 110);
}

void MapInfoView::SetReward(::MapGroupType groupType) {
    // Cleared before the check for the cell, so a group without a special material never keeps the
    // one of the group shown before.
    if (platform::Image* title = _titleImage.Get()) title->SetMaterial(nullptr);
    ::QARVO::Common::UI::RewardElement* cell = _rewardElement.Get();
    if (!cell) return;
    const ::MapGroupType main = MapGroupTypeHelper::GetMainGroupType(groupType);
    if (platform::Image* title = _titleImage.Get()) {
        if (main == ::MapGroupType::Sanctuary) title->SetMaterial(::UI::Constant::GetMaterial("UI_Shader_Sanctuary"));
        if (main == ::MapGroupType::Rift) title->SetMaterial(::UI::Constant::GetMaterial("UI_Shader_Mapselect_Rift"));
    }
    const StaticData::FixedRewardInfo reward = GroupReward(groupType);
    // Consumes is tested on its own, so a rift reward, which holds nothing but a consumable, is
    // drawn whatever IsEmpty says about it.
    if (!reward.IsEmpty() || reward.RewardInfo.Consumes) {
        std::function<void()> onClick;
        if (main == ::MapGroupType::Sanctuary) {
            // The key is captured by value because the handler runs long after this call. The row
            // is looked up at the click, and a key without a row opens nothing.
            onClick = [key = SanctuaryBoxKey(groupType)] {
                if (const auto* box = StaticData::FindRow(StaticInfo::Instance().RandomRewardInfo, key)) ::UI::RandomRewardProbabilityPopup::Show(*box);
            };
        }
        ::QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(&reward, *cell, true, false, std::move(onClick));
    }
    // Must come after the reward is drawn, or the drawing could put a count back on the cell.
    cell->SetCount(0, 0, true);
}

// The task is detached, so the caller goes on before the popup is filled.
void MapPopup::Show(::MapGroupType groupType) { platform::FireAndForget(Open(groupType), "map popup"); }

platform::Task<void> MapPopup::Open(::MapGroupType groupType) {
    const ::MapGroupType main = MapGroupTypeHelper::GetMainGroupType(groupType);
    // A sanctuary shows the character's soul in the top bar.
    const TopInfoType topInfo = main == ::MapGroupType::Sanctuary ? TopInfoHelper::CharacterTopInfo : TopInfoType::Undefined;
    // Captures plain values, not references, because the fill runs after Open's locals may be
    // gone.
    auto fill = [groupType, main](MapPopup& popup) {
        popup.SetData(groupType);
        TutorialManager::ClearSubStep("OpenHardMode_ChapterSelectButton", true);
        if (main == ::MapGroupType::Chapter) TutorialManager::StartSubTutorial(SubTutorialType::ChapterOpen);
    };
    // Init goes in beforeShow because SetData reloads the list, which needs its data source and
    // column width by then.
    return UI::OpenPopup<MapPopup>(Key, {.beforeShow = [](MapPopup& popup) { popup.Init(); },
                                         .topInfo = topInfo,
                                         .fill = std::move(fill)});
}

void MapPopup::Init() {
    if (MapView* view = _mapView.Get()) view->Init();
}

const QARVO::EventDisp::EventHandlerList& MapPopup::Handlers() const {
    using namespace QARVO::EventDisp;
    // Built once and shared by all instances, which is why a handler gets the popup as self
    // instead of capturing it. It starts from a copy of the base list, so the base events stay
    // handled.
    static const EventHandlerList handlers = EventHandlerList(BasePopup::Handlers())
                                                 .On(EventDpType::OnChangeMapId, [](MapPopup& self, std::shared_ptr<EventParamType>) { self.OnChangeMapId(); });
    return handlers;
}

void MapPopup::Awake() {
    BasePopup::Awake();
    if (platform::Button* button = _chapterBt.Get()) button->onClick.AddListener([this] { OnClick_Chapter1(); });
    if (platform::Button* button = _chapter2Bt.Get()) button->onClick.AddListener([this] { OnClick_Chapter2(); });
}

// The listeners from Awake hold a raw pointer to this popup, so they are dropped before the base
// class closes it.
void MapPopup::OnClose() {
    if (platform::Button* button = _chapterBt.Get()) button->onClick.RemoveAllListeners();
    if (platform::Button* button = _chapter2Bt.Get()) button->onClick.RemoveAllListeners();
    BasePopup::OnClose();
}

void MapPopup::SetData(::MapGroupType groupType) {
    _groupType = groupType;
    if (QvText* title = _title.Get()) title->SetText(MapGroupTypeHelper::GetLocaleName(groupType));
    if (MapView* view = _mapView.Get()) view->SetData(groupType);
    if (platform::Image* bg = _bg.Get()) {
        bg->SetSprite(::UI::Constant::GetMapBgSprite(groupType));
        // The null material matters on the way back from Chapter_2 to Chapter_1, where the hard
        // mode look would otherwise stay.
        bg->SetMaterial(groupType == ::MapGroupType::Chapter_2 ? ::UI::Constant::GetMaterial("UI_Lobby_Map_Hardmode") : nullptr);
    }
    // The two buttons are never active together: Chapter_2 shows the way back, Chapter_1 shows the
    // way to hard mode once the gate stage is licensed, and other groups show neither.
    if (platform::Button* back = _chapterBt.Get()) back->Owner().SetActive(groupType == ::MapGroupType::Chapter_2);
    if (platform::Button* hard = _chapter2Bt.Get()) {
        hard->Owner().SetActive(groupType == ::MapGroupType::Chapter_1 && MyInfo::HasLicenseMap(kHardModeGateStage));
    }
    const ::MapGroupType main = MapGroupTypeHelper::GetMainGroupType(groupType);
    if (MapInfoView* panel = _mapInfoView.Get()) {
        // Off by default, so a refill with a group that isn't a main boss type leaves no old
        // panel. It is filled before it is switched on.
        panel->Owner().SetActive(false);
        if (MapGroupTypeHelper::IsMainBossType(main)) {
            panel->SetData(groupType);
            panel->Owner().SetActive(true);
        }
    }
    if (main == ::MapGroupType::Sanctuary) {
        const std::string name = platform::EnumToString(groupType);
        // Skips the ten characters of "Sanctuary_" to get the character id. The length check keeps
        // substr from throwing on a shorter name: plain "Sanctuary" has nine characters and gives
        // an empty id.
        const std::string id = name.size() > 10 ? name.substr(10) : std::string();
        auto param = std::make_shared<QARVO::EventDisp::RefreshTopCharacterSoulParam>();
        if (const auto* character = MyInfo::Characters().Find(id)) param->Character = *character;
        // Sent even when no owned character has the id; Character then keeps its initial value.
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnRefreshCharacterSoul, param);
    }
}

void MapPopup::OnClick_Chapter1() { SetData(::MapGroupType::Chapter_1); }

void MapPopup::OnClick_Chapter2() {
    // Refills this popup in place, so closing it doesn't lead back through the normal chapter.
    SetData(::MapGroupType::Chapter_2);
    TutorialManager::ClearSubStep("OpenHardMode_Button", true);
}

void MapPopup::OnChangeMapId() {
    if (MapView* view = _mapView.Get()) view->Refresh();
}

}  // namespace QARVO::Lobby::Modes
