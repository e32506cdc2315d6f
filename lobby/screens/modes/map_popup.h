#pragma once

#include <vector>

#include "data/static_data/fixed_reward_info.h"
#include "lobby/characters/info/character_skill_slot.h"
#include "lobby/screens/modes/map_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/popup/base_popup.h"
#include "ui/rewards/reward_element.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Modes {

// The panel of a dungeon, rift or sanctuary group: title art, the kind of reward it gives (never an
// amount), its name and description, and its special-rule icons.
class MapInfoView : public UI::BaseUI {
public:
    void SetData(::MapGroupType groupType);
    void SetReward(::MapGroupType groupType);
    void OnClick_SkillSlot(platform::Image& image, const std::string& nameKey, const std::string& descKey);

    // The reward a group's panel shows; empty for groups without one.
    static StaticData::FixedRewardInfo GroupReward(::MapGroupType groupType);

    QvText* Name() const { return _name.Get(); }
    ::QARVO::Common::UI::RewardElement* Reward() const { return _rewardElement.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_titleImage", &MapInfoView::_titleImage)
            .Reference("_rewardElement", &MapInfoView::_rewardElement, platform::Need::Required)
            .Reference("_name", &MapInfoView::_name, platform::Need::Required)
            .Reference("_desc", &MapInfoView::_desc, platform::Need::Required)
            .ReferenceList("_characteristicSlot", &MapInfoView::_characteristicSlot);
    }

private:
    platform::Ref<platform::Image> _titleImage;
    platform::Ref<::QARVO::Common::UI::RewardElement> _rewardElement;
    platform::Ref<QvText> _name;
    platform::Ref<QvText> _desc;
    std::vector<platform::Ref<CharacterPanel::Info::CharacterSkillSlot>> _characteristicSlot;
};

// A marker of the sanctuary map's layout; it does nothing itself.
class SanctuaryInfoView : public platform::Component {};

// The stages of one map group as a scrolling path of nodes, with the switch between the normal and
// the hard chapter and, for side modes, the group panel.
class MapPopup : public UI::BasePopup {
public:
    static constexpr const char* Key = "MapPopup";
    static constexpr const char* kHardModeGateStage = "Chapter_45";

    static void Show(::MapGroupType groupType);

    void SetData(::MapGroupType groupType);
    void OnClick_Chapter1();
    void OnClick_Chapter2();
    void OnChangeMapId();
    void Init();

    ::MapGroupType GroupType() const { return _groupType; }
    MapView* View() const { return _mapView.Get(); }
    QvText* Title() const { return _title.Get(); }
    platform::Button* ChapterBt() const { return _chapterBt.Get(); }
    platform::Button* Chapter2Bt() const { return _chapter2Bt.Get(); }
    MapInfoView* GroupPanel() const { return _mapInfoView.Get(); }
    MapElement* GetFirstMapElement() const { return _mapView ? _mapView->GetFirstMapElement() : nullptr; }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void OnClose() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_title", &MapPopup::_title, platform::Need::Required)
            .Reference("_bg", &MapPopup::_bg)
            .Reference("_mapView", &MapPopup::_mapView, platform::Need::Required)
            .Reference("_chapterBt", &MapPopup::_chapterBt, platform::Need::Required)
            .Reference("_chapter2Bt", &MapPopup::_chapter2Bt, platform::Need::Required)
            .Reference("_mapInfoView", &MapPopup::_mapInfoView, platform::Need::Required);
    }

protected:
    void Awake() override;

private:
    static platform::Task<void> Open(::MapGroupType groupType);

    platform::Ref<QvText> _title;
    platform::Ref<platform::Image> _bg;
    platform::Ref<MapView> _mapView;
    platform::Ref<platform::Button> _chapterBt;
    platform::Ref<platform::Button> _chapter2Bt;
    platform::Ref<MapInfoView> _mapInfoView;
    ::MapGroupType _groupType = ::MapGroupType::Undefined;
};

}  // namespace QARVO::Lobby::Modes
