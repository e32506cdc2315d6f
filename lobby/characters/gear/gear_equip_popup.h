#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/resources/ui_sound_info.h"
#include "foundation/event_disp/params/equipment_params.h"
#include "lobby/characters/gear/equipment_desc_panel.h"
#include "lobby/characters/gear/gear_calls.h"
#include "lobby/characters/gear/gear_kinds.h"
#include "lobby/characters/gear/gear_list_view.h"
#include "lobby/characters/gear/gear_slot_choice_panel.h"
#include "lobby/characters/gear/rune_sorting_button.h"
#include "lobby/shell/common/battle_power_element.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/popup/base_popup.h"
#include "ui/popup/ui_touch_close.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Gear {

// Opens the equip popup of the gear kind for the character (fire-and-forget).
void ShowEquipPopup(IShortcutScreens::Gear gear, CharacterRef character);
// Plays a sound of the design sound table.
void PlayGearSound(std::string UISoundInfo::*sound);
// "n/200", n in the shortage colour above 200.
std::string StockCountText(size_t unworn);
// The duplicate-relic toast's argument: the character's name with the relic's name in brackets.
std::string DuplicateRelicText(const Model::DB::Character& character, const Model::DB::Relic& relic);
// The relic the character wears with the same kind (CommonId) as `relic`; none when it wears none.
std::shared_ptr<Model::DB::Relic> WornRelicOfKind(const std::string& characterId, const Model::DB::Relic& relic);

inline constexpr size_t kStockLimit = 200;
inline constexpr uint8_t kWornSlots = 6;

// What the three equip popups share: a character's header, the six places it wears the kind in,
// the grid of the player's unworn pieces of the kind with the stock count, and the detail card of
// the tapped piece with equip or unequip and level-up. Buttons auto-equip, take everything off,
// open the kind's enhancement, step or pick another character and switch to the other two kinds.
// Every change is a growth-service call; the popup redraws when the service's event arrives.
//
// A part goes into its slot type's place and is compared with the part worn there; a rune or relic
// goes into a place the player picks on the slot-choice panel, and a relic of a kind the character
// already holds is refused. Lifetime: from Show to Close; it hears the bus all that time.
template <class Kind>
class GearEquipPopup : public ::UI::BasePopup {
public:
    using Item = typename Kind::Item;
    using ItemRef = std::shared_ptr<Item>;
    using Filter = typename Kind::Filter;
    using Panel = Equipments::EquipmentDescPanel;

    void SetData(const CharacterRef& character, bool fade);
    void RefreshData(bool fadeIn, Filter type);
    void ShowEquipmentInfo(bool show, const ItemRef& item);
    void OnClickButton(const ItemRef& item);
    void OnClickLevelUp(const ItemRef& item);
    void OnClickSlot(uint8_t slot);
    void OnClick_AutoEquip();
    void OnClick_UnEquipAll();
    void OnClick_Enhance();
    void OnClick_Prev();
    void OnClick_Next();
    void OnClick_CharacterSelect();
    void OnClick_ShowSorting();
    void OnClick_Sorting(Filter type) { RefreshData(false, type); }
    void OnClick_CancelEquip();
    void OnClick_Tab(IShortcutScreens::Gear gear);

    void OnEquipEquipment(std::shared_ptr<EventDisp::OnEquipEquipmentParam> param);
    void OnEnhanceEquipment(std::shared_ptr<EventDisp::OnEnhanceEquipmentParam> param);
    void OnAmplifyingEquipment(std::shared_ptr<EventDisp::OnAmplifyingEquipmentParam> param);
    const EventDisp::EventHandlerList& Handlers() const override;

    // Tutorial pointers and what the screen shows.
    Common::ItemSlotElement* GetFirstSlotElement() const { return _listView ? _listView->GetFirstSlotElement() : nullptr; }
    Common::ItemSlotElement* GetFirstSelectSlotElement() const { return _equipPanel ? _equipPanel->GetFirstElement() : nullptr; }
    Common::ItemSlotElement* GetEquippedSlotElement() const { return WornSlot(0); }
    Common::ItemSlotElement* WornSlot(size_t index) const { return index < _wornSlots.size() ? _wornSlots[index].Get() : nullptr; }
    UI::QvButton* EquipButton() const { return _descPanel ? _descPanel->EquipButton() : nullptr; }
    UI::QvButton* LevelUpButton() const { return _descPanel ? _descPanel->LevelUpButton() : nullptr; }
    UI::QvButton* LevelUpConfirmButton() const { return _descPanel ? _descPanel->LevelUpConfirmButton() : nullptr; }
    UI::QvButton* AutoEquipBt() const { return _autoEquipBt.Get(); }
    UI::QvButton* EnhanceBt() const { return _enhanceBt.Get(); }
    UI::QvButton* CharacterSelectBt() const { return _characterSelectBt.Get(); }
    ::UI::UITouchClose* DescTouchClose() const { return _descTouchClose.Get(); }
    GearListView<Kind>* ListView() const { return _listView.Get(); }
    Panel* DescPanel() const { return _descPanel.Get(); }
    Panel* UsingDescPanel() const { return _usingDescPanel.Get(); }
    GearSlotChoicePanel<Kind>* EquipPanel() const { return _equipPanel.Get(); }
    const CharacterRef& ShownCharacter() const { return _character; }
    const ItemRef& SelectedItem() const { return _selected; }
    Filter SelectedType() const { return _selectedType; }
    std::string StockText() const { return _weightText ? _weightText->GetText() : std::string(); }
    bool IsBadgeLit() const;
    bool IsDetailShown() const;

    // The fields the three popups share under one name; each names its kind's own fields itself.
    template <class Self>
    static void DeclareCommonFields(platform::FieldDeclarations<Self>& fields) {
        ::UI::BasePopup::DeclareFields(fields);
        fields.Reference("_characterImage", &GearEquipPopup::_characterImage)
            .Reference("_backGlowImage", &GearEquipPopup::_backGlowImage)
            .Reference("_rankElement", &GearEquipPopup::_rankElement)
            .Reference("_name", &GearEquipPopup::_name)
            .Reference("_battlePower", &GearEquipPopup::_battlePower)
            .ReferenceList("_wornSlots", &GearEquipPopup::_wornSlots, platform::Need::Required)
            .Reference("_sortingAll", &GearEquipPopup::_sortingAll)
            .Reference("_sortingTypeIcon", &GearEquipPopup::_sortingTypeIcon)
            .Reference("_showSortingGr", &GearEquipPopup::_showSortingGr)
            .Reference("_grSorting", &GearEquipPopup::_grSorting)
            .Reference("_unEquipAllBt", &GearEquipPopup::_unEquipAllBt)
            .Reference("_autoEquipBt", &GearEquipPopup::_autoEquipBt)
            .Reference("_enhanceBt", &GearEquipPopup::_enhanceBt)
            .Reference("_levelText", &GearEquipPopup::_levelText)
            .Reference("_characterPrevBt", &GearEquipPopup::_characterPrevBt)
            .Reference("_characterNextBt", &GearEquipPopup::_characterNextBt)
            .Reference("_characterSelectBt", &GearEquipPopup::_characterSelectBt)
            .Reference("_weightText", &GearEquipPopup::_weightText)
            .Reference("_redDotView", &GearEquipPopup::_redDotView);
    }

protected:
    void Start() override;
    void OnDisable() override;

    platform::Ref<UI::QvButton> _partsBt;
    platform::Ref<UI::QvButton> _runeBt;
    platform::Ref<UI::QvButton> _relicBt;
    platform::Ref<GearListView<Kind>> _listView;
    platform::Ref<Panel> _usingDescPanel;
    platform::Ref<Panel> _descPanel;
    platform::Ref<::UI::UITouchClose> _descTouchClose;
    platform::Ref<GearSlotChoicePanel<Kind>> _equipPanel;
    std::vector<platform::Ref<UI::QvButton>> _sortingButtons;
    std::vector<platform::Ref<RuneSortingButton>> _runeSortingButtons;

private:
    void HideDetail();
    // A growth event of the kind: the card shows the grown piece (the closer may close again even
    // when the event brings no piece of this kind).
    void OnGrown(const ItemRef& item);
    void FillDescPanel(Panel& panel, const ItemRef& item);
    void ShowComparison(const ItemRef& item, platform::Color& tappedColor);
    void ShowSortingButtons();
    void Wire(const platform::Ref<UI::QvButton>& button, std::function<void()> action);
    void ShowCharacter(const CharacterRef& character, bool fade);
    void Unwire();

    platform::Ref<platform::Image> _characterImage;
    platform::Ref<platform::Image> _backGlowImage;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<QvText> _name;
    platform::Ref<Common::BattlePowerElement> _battlePower;
    std::vector<platform::Ref<Common::ItemSlotElement>> _wornSlots;
    platform::Ref<platform::SceneObject> _sortingAll;
    platform::Ref<platform::Image> _sortingTypeIcon;
    platform::Ref<UI::QvButton> _showSortingGr;
    platform::Ref<platform::SceneObject> _grSorting;
    platform::Ref<UI::QvButton> _unEquipAllBt;
    platform::Ref<UI::QvButton> _autoEquipBt;
    platform::Ref<UI::QvButton> _enhanceBt;
    platform::Ref<QvText> _levelText;
    platform::Ref<UI::QvButton> _characterPrevBt;
    platform::Ref<UI::QvButton> _characterNextBt;
    platform::Ref<UI::QvButton> _characterSelectBt;
    platform::Ref<QvText> _weightText;
    platform::Ref<RedDot::RedDotView> _redDotView;

    CharacterRef _character;
    ItemRef _selected;
    Filter _selectedType = Kind::kAll;
    std::vector<platform::Ref<UI::QvButton>> wired_;
};

}  // namespace QARVO::Lobby::Gear
