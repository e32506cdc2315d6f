/*
 * Holds the state of the stage popup: a pointer to the stage's static row, references to the
 * widgets that show it, and the cells of its reward rows. DeclareFields registers the widget
 * references under their member names, while _monsters, _mapDetailInfo and rewardRows_ are plain
 * runtime state that no declaration mentions. Show is the public way in and has a private
 * asynchronous counterpart, Open, that takes the same request as a stage id. RewardRow indexes its
 * array without a bounds check, so a row must be 0 to 6.
 */
#pragma once

#include <vector>

#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/map_detail_info.h"
#include "lobby/screens/modes/map_element.h"
#include "lobby/screens/modes/stage_cells.h"
#include "lobby/shell/common/monster_element.h"
#include "lobby/shell/common/monster_element_row.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "ui/message_box/desc_tooltip.h"
#include "ui/popup/base_popup.h"
#include "ui/rewards/reward_element.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Lobby::Modes {

// The last screen before a stage's battle: the stage node, its star, clear, experience and gold
// rewards, the banned and required characters, the party, the wave monsters (rarest last) and Play
// with its price. A three-star stage offers a sweep instead of the battle.
class MapInfoPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "MapInfoPopup";
    using RewardCell = ::QARVO::Common::UI::RewardElement;

    // Returns nothing, so a caller can't wait for the popup or learn from this call whether it
    // opened.
    static void Show(const StaticData::MapDetailInfo& mapDetailInfo, bool isShowLobby);

    void SetData(const StaticData::MapDetailInfo& info);
    void RefreshData();
    // Static, so the result can't depend on the stage of an open popup: experience, gold and the
    // id all have to be passed in.
    static StaticData::FixedRewardInfo GetRewardInfo(int exp, int gold, const std::string& infoId);
    // Takes a whole row of cells, not a single cell, and by mutable reference, so a change to the
    // row stays with its owner.
    void SetRewardElement(const StaticData::FixedRewardInfo& info, ::QARVO::Common::UI::RewardElementHelper::Cells& element, bool received);

    void OnClick_Play();
    void OnClick_Sweep();
    void OnClick_AutoNext();
    void OnClick_AutoReplay();
    void OnClick_ShowTooltip();

    // Null until a stage has been assigned, so a caller that may run early has to check it. The
    // popup doesn't own the row.
    const StaticData::MapDetailInfo* Stage() const { return _mapDetailInfo; }
    UI::QvButton* PlayBt() const { return _playBt.Get(); }
    UI::QvButton* SweepBt() const { return _sweepBt.Get(); }
    UI::QvButton* AutoNextBt() const { return _autoNextBt.Get(); }
    UI::QvButton* AutoReplayBt() const { return _autoReplayBt.Get(); }
    MapElement* StageNode() const { return _mapElement.Get(); }
    platform::ScrollRect* MonsterScrollView() const { return _monsterScrollView.Get(); }
    // This reference isn't declared as Required, so be ready for null here, unlike with the
    // buttons above.
    platform::Image* PlayEnableImage() const { return _playEnableImage.Get(); }
    // A reference to the row's own vector, not a copy. Don't keep iterators to it across a change
    // of the monsters.
    const std::vector<platform::Ref<MonsterElement>>& Elements() const { return _monsters.Elements(); }
    CharacterSlotElement* PartySlot(size_t i) const;
    // The cells of one reward row: 0 one star, 1 two stars, 2 three stars, 3 and 4 the fixed rewards,
    // 5 experience, 6 gold.
    const ::QARVO::Common::UI::RewardElementHelper::Cells& RewardRow(size_t row) const { return rewardRows_[row]; }
    platform::SceneObject* StarRewardGroup() const { return _grStarReward.Get(); }
    platform::SceneObject* BanGroup() const { return _grBanCharacter.Get(); }
    platform::SceneObject* NeedGroup() const { return _grNeedCharacter.Get(); }

    // Returned by reference, so the list must outlive the call. MapPopup meets this with a
    // function-local static, which also suits this class.
    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void OnClose() override;

    // A new widget reference needs an entry here as well as a member; without one, nothing in this
    // class ties the member to its name. It is a template so that a derived class can pass its own
    // declarations down, just as this one passes them to BasePopup.
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The base class adds its fields to the same declarations, so its own references are
        // registered along with these.
        BasePopup::DeclareFields(fields);
        // The tooltip button, the tooltip, the two Play images and the two portrait lists are
        // declared without Need::Required. Code that uses them has to cope with a null reference
        // or an empty list.
        fields.Reference("_tooltipButton", &MapInfoPopup::_tooltipButton)
            .Reference("_descTooltip", &MapInfoPopup::_descTooltip)
            .Reference("_grStarReward", &MapInfoPopup::_grStarReward, platform::Need::Required)
            .Reference("_grBanCharacter", &MapInfoPopup::_grBanCharacter, platform::Need::Required)
            .Reference("_grNeedCharacter", &MapInfoPopup::_grNeedCharacter, platform::Need::Required)
            .ReferenceList("_banCharacters", &MapInfoPopup::_banCharacters)
            .ReferenceList("_needCharacters", &MapInfoPopup::_needCharacters)
            .Reference("_oneStar", &MapInfoPopup::_oneStar, platform::Need::Required)
            .Reference("_twoStar", &MapInfoPopup::_twoStar, platform::Need::Required)
            .Reference("_threeStar", &MapInfoPopup::_threeStar, platform::Need::Required)
            .Reference("_fixedReward", &MapInfoPopup::_fixedReward, platform::Need::Required)
            .Reference("_fixedReward2", &MapInfoPopup::_fixedReward2, platform::Need::Required)
            .Reference("_expReward", &MapInfoPopup::_expReward, platform::Need::Required)
            .Reference("_goldReward", &MapInfoPopup::_goldReward, platform::Need::Required)
            .Reference("_mapElement", &MapInfoPopup::_mapElement, platform::Need::Required)
            .Reference("_characterSlot1", &MapInfoPopup::_characterSlot1, platform::Need::Required)
            .Reference("_characterSlot2", &MapInfoPopup::_characterSlot2, platform::Need::Required)
            .Reference("_characterSlot3", &MapInfoPopup::_characterSlot3, platform::Need::Required)
            .Reference("_monsterScrollView", &MapInfoPopup::_monsterScrollView, platform::Need::Required)
            .Reference("_monsterListRoot", &MapInfoPopup::_monsterListRoot, platform::Need::Required)
            .Reference("_monsterElement", &MapInfoPopup::_monsterElement, platform::Need::Required)
            .Reference("_playBt", &MapInfoPopup::_playBt, platform::Need::Required)
            .Reference("_playEnableImage", &MapInfoPopup::_playEnableImage)
            .Reference("_playDisableImage", &MapInfoPopup::_playDisableImage)
            .Reference("_sweepBt", &MapInfoPopup::_sweepBt, platform::Need::Required)
            .Reference("_autoNextBt", &MapInfoPopup::_autoNextBt, platform::Need::Required)
            .Reference("_autoReplayBt", &MapInfoPopup::_autoReplayBt, platform::Need::Required);
    }

protected:
    void Start() override;

private:
    // Takes the id by value: the task can still be running after the caller's string is gone, and
    // a reference would then dangle.
    static platform::Task<void> Open(std::string stageId, bool isShowLobby);
    // The image list is a parameter, and _banCharacters and _needCharacters both have its type.
    // The number of images and the number of ids are independent, so neither may be used as the
    // bound for the other.
    void ShowPortraits(std::vector<platform::Ref<platform::Image>>& images, const std::vector<std::string>& ids);
    void ShowMonsters(const StaticData::MapDetailInfo& info);
    void SetPlayButton(const StaticData::MapDetailInfo& info);
    // The Play art of the button's look.
    void ShowPlayArt();

    platform::Ref<platform::Button> _tooltipButton;
    platform::Ref<UI::DescTooltip> _descTooltip;
    platform::Ref<platform::SceneObject> _grStarReward;
    platform::Ref<platform::SceneObject> _grBanCharacter;
    platform::Ref<platform::SceneObject> _grNeedCharacter;
    std::vector<platform::Ref<platform::Image>> _banCharacters;
    std::vector<platform::Ref<platform::Image>> _needCharacters;
    // The seven reward references stand in the order of the reward rows: _oneStar is row 0,
    // _fixedReward row 3, _expReward row 5 and _goldReward row 6. Another reward field also needs
    // a larger rewardRows_.
    platform::Ref<RewardCell> _oneStar;
    platform::Ref<RewardCell> _twoStar;
    platform::Ref<RewardCell> _threeStar;
    platform::Ref<RewardCell> _fixedReward;
    platform::Ref<RewardCell> _fixedReward2;
    platform::Ref<RewardCell> _expReward;
    platform::Ref<RewardCell> _goldReward;
    platform::Ref<MapElement> _mapElement;
    platform::Ref<CharacterSlotElement> _characterSlot1;
    platform::Ref<CharacterSlotElement> _characterSlot2;
    platform::Ref<CharacterSlotElement> _characterSlot3;
    platform::Ref<platform::ScrollRect> _monsterScrollView;
    platform::Ref<platform::SceneObject> _monsterListRoot;
    // A single cell, separate from the cells that Elements() returns, which belong to _monsters.
    platform::Ref<MonsterElement> _monsterElement;
    platform::Ref<UI::QvButton> _playBt;
    platform::Ref<platform::Image> _playEnableImage;
    platform::Ref<platform::Image> _playDisableImage;
    platform::Ref<UI::QvButton> _sweepBt;
    platform::Ref<UI::QvButton> _autoNextBt;
    platform::Ref<UI::QvButton> _autoReplayBt;
    MonsterElementRow _monsters;
    // Points into static data and isn't owned, so the row has to stay in place for as long as the
    // popup uses it.
    const StaticData::MapDetailInfo* _mapDetailInfo = nullptr;
    // Each reward field's row: the field's cell first, then the cells made beside it.
    std::array<::QARVO::Common::UI::RewardElementHelper::Cells, 7> rewardRows_;
};

}  // namespace QARVO::Lobby::Modes
