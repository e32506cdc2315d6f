/*
 * Declares the state and entry points of a popup built around one current character, a selected
 * slot, a gear tab and a group view. The static Show takes a slot and a character id, and SetData
 * takes the same pair on a popup that already exists. Clicks and character events come in through
 * separate handlers, while the getters lend out sub-views as raw pointers without passing
 * ownership. DeclareFields ties the scene references to their members, so the getters depend on
 * that binding. The current character, the selection and the running animations are kept apart
 * from it as plain runtime state.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/params/character_params.h"
#include "foundation/event_disp/params/character_slot_type.h"
#include "lobby/characters/book/character_book_info_view.h"
#include "lobby/characters/book/character_book_option_view.h"
#include "lobby/characters/info/character_equipment_view.h"
#include "lobby/characters/info/character_info_group_tab.h"
#include "lobby/characters/info/character_info_group_view.h"
#include "lobby/characters/info/character_info_mini_slot_view.h"
#include "lobby/characters/info/character_info_view.h"
#include "lobby/characters/info/character_skill_info_view.h"
#include "lobby/characters/info/character_stat_view.h"
#include "platform/core/enum_reflection.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/base_popup.h"
#include "ui/popup/character_top_info_popup.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// The values are written out and stored as int32_t, so Parts is 0, Rune is 1 and Relic is 2
// wherever a tab is handled as a number. Inserting a tab in the middle would shift that meaning; a
// new one belongs at the end.
QARVO_ENUM(EquipmentTabType, int32_t, Parts = 0, Rune = 1, Relic = 2)

// One character, owned or not, and the hub of its growth: the header with the growth buttons, the
// stat list, what it wears behind three gear tabs (a slot of an owned character opens its equip
// screen), its collection views, the group views a tab column switches between with a cross-fade,
// a strip of every character's portrait, and the previous and next buttons that walk the design's
// characters.
class CharacterInfoPopup : public UI::BasePopup, public UI::ICharacterTopInfoPopup {
public:
    // A compile-time constant shared by every instance, so code can name this popup without having
    // one at hand.
    static constexpr const char* Key = "CharacterInfoPopup";
    using CharacterRef = std::shared_ptr<QARVO::Model::DB::Character>;

    // Fire-and-forget; while the heroes content is locked, only its lock toast shows.
    static void Show(CharacterSlotType selectedSlot, std::string characterId);

    // The id is passed by reference and is only sure to live for the call; an implementation that
    // needs it later has to copy it.
    void SetData(CharacterSlotType selectedSlot, const std::string& characterId);
    void SetCharacter(const std::string& id);
    void RefreshData();
    void SetTab(EquipmentTabType tab);
    void SetGroupView(GroupViewType type);
    void OnClick_GroupViewType(GroupViewType type);
    void ActiveSkillView(bool active);
    void OnSelectedCharacter(const QARVO::Model::DB::Character& character);
    void OnClick_MiniSlot(CharacterSlotType slot);

    // Left, Right and the handlers below take no arguments, so what they act on has to come from
    // the popup's own state, above all the current character.
    void OnClick_Left();
    void OnClick_Right();
    // This handler and the three after it fit the void() callbacks that CharacterInfoView::SetData
    // accepts, which lets the header view report a click without knowing the popup type.
    void OnClick_LevelUp();
    void OnClick_RankUp();
    void OnClick_CancelEnhance();
    void OnClick_SkillSlot();

    // Each event handler receives its parameter as a shared_ptr, so the data stays alive while the
    // handler runs and can be kept longer by copying the pointer.
    void OnEquipCharacter(std::shared_ptr<QARVO::EventDisp::OnEquipCharacterParam> param);
    void OnEnhanceCharacter(std::shared_ptr<QARVO::EventDisp::OnEnhanceCharacterParam> param);
    void OnUnlockCharacter(std::shared_ptr<QARVO::EventDisp::OnUnlockCharacterParam> param);
    // Returns a reference, so the list must outlive the call: a member or a static list works, a
    // local one would dangle.
    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void Close() override;

    // Gives a reference to the member itself, which is null until a character is set and follows
    // later changes. Copy the shared_ptr to hold on to one character while the popup moves to
    // another.
    const CharacterRef& CurrentCharacter() const { return _currentCharacter; }
    CharacterSlotType SelectedSlot() const { return _selectedSlot; }
    EquipmentTabType SelectedTab() const { return _selectedTab; }
    // Null as long as no group view has been made current, so check the result before use.
    CharacterInfoGroupView* CurGroupView() const { return _curGroupView.Get(); }
    CharacterInfoMIniSlotView* GetMIniSlotView() const { return _characterInfoMIniSlotView.Get(); }
    platform::Button* SelectCharacter() const { return _selectCharacter.Get(); }
    CharacterInfoView* GetCharacterInfoView() const { return _characterInfoView.Get(); }
    CharacterStatView* GetCharacterStatView() const { return _characterStatView.Get(); }
    // The two slot getters are not simple member reads like their neighbours: the popup has no
    // slot member of its own, so the slot has to be found through another object.
    Common::ItemSlotElement* GetPartsSlot() const;
    Common::ItemSlotElement* GetRuneSlot() const;
    platform::Button* RuneTab() const { return _runeTab.Get(); }
    platform::SceneObject* GrLeft() const { return _grLeft.Get(); }
    bool IsSkillPanelShown() const;
    CharacterSkillInfoView* GetCharacterSkillInfoView() const { return _characterSkillInfoView.Get(); }
    Book::CharacterBookInfoView* GetCharacterBookInfoView() const { return _characterBookInfoView.Get(); }
    Book::CharacterBookOptionView* GetCharacterBookOptionView() const { return _characterBookOptionView.Get(); }

    // Self is the type the collector is built for, which lets a derived class pass its own
    // collector up to this function, just as this one passes it on to BasePopup.
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // This static function hides the one in BasePopup, so the base's references are declared
        // by this explicit call. Without it they would be left out.
        BasePopup::DeclareFields(fields);
        // The header, the stat list and the three gear views are marked Required. The other
        // references are not, so code that uses them has to expect a null Get().
        fields.Reference("_characterInfoView", &CharacterInfoPopup::_characterInfoView, platform::Need::Required)
            .Reference("_characterInfoMIniSlotView", &CharacterInfoPopup::_characterInfoMIniSlotView)
            .Reference("_characterStatView", &CharacterInfoPopup::_characterStatView, platform::Need::Required)
            .Reference("_characterEquipmentView", &CharacterInfoPopup::_characterEquipmentView, platform::Need::Required)
            .Reference("_characterRuneView", &CharacterInfoPopup::_characterRuneView, platform::Need::Required)
            .Reference("_characterRelicView", &CharacterInfoPopup::_characterRelicView, platform::Need::Required)
            .Reference("_grLeft", &CharacterInfoPopup::_grLeft)
            .Reference("_grRight", &CharacterInfoPopup::_grRight)
            .Reference("_leftBt", &CharacterInfoPopup::_leftBt)
            .Reference("_rightBt", &CharacterInfoPopup::_rightBt)
            .Reference("_grSkillInfoView", &CharacterInfoPopup::_grSkillInfoView)
            .Reference("_characterSkillInfoView", &CharacterInfoPopup::_characterSkillInfoView)
            .Reference("_characterBookOptionView", &CharacterInfoPopup::_characterBookOptionView)
            .Reference("_characterBookInfoView", &CharacterInfoPopup::_characterBookInfoView)
            .Reference("_equipmentTab", &CharacterInfoPopup::_equipmentTab)
            .Reference("_equipmentIcon", &CharacterInfoPopup::_equipmentIcon)
            .Reference("_equipmentText", &CharacterInfoPopup::_equipmentText)
            .Reference("_runeTab", &CharacterInfoPopup::_runeTab)
            .Reference("_runeIcon", &CharacterInfoPopup::_runeIcon)
            .Reference("_runeText", &CharacterInfoPopup::_runeText)
            .Reference("_relicTab", &CharacterInfoPopup::_relicTab)
            .Reference("_relicIcon", &CharacterInfoPopup::_relicIcon)
            .Reference("_relicText", &CharacterInfoPopup::_relicText)
            .Reference("_selectCharacter", &CharacterInfoPopup::_selectCharacter)
            .ReferenceList("_tabButtons", &CharacterInfoPopup::_tabButtons)
            .Reference("_tabFocus", &CharacterInfoPopup::_tabFocus)
            .ReferenceList("_groupView", &CharacterInfoPopup::_groupView)
            .Reference("_tabContainer", &CharacterInfoPopup::_tabContainer);
    }

protected:
    // Overrides the base's Start, so an implementation has to call BasePopup::Start itself if the
    // base's setup is to run.
    void Start() override;

private:
    // Takes the id by value, so the task has its own string and does not depend on the caller's,
    // which may be gone before the opening ends.
    static platform::Task<void> Open(CharacterSlotType selectedSlot, std::string characterId);
    // The design's character ids in load order.
    static std::vector<std::string> DesignIds();
    // Works on one tab's icon, text and view at a time, so a tab switch needs a call per tab:
    // selected true for the chosen one and false for the other two.
    void ShowTab(platform::Image* icon, QvText* text, CharacterEquipmentView* view, bool selected);
    void FillStrip();

    platform::Ref<CharacterInfoView> _characterInfoView;
    platform::Ref<CharacterInfoMIniSlotView> _characterInfoMIniSlotView;
    platform::Ref<CharacterStatView> _characterStatView;
    // The three gear views share one type, so swapping two of them compiles without complaint.
    // Keep each declared name paired with its own member.
    platform::Ref<CharacterEquipmentView> _characterEquipmentView;
    platform::Ref<CharacterEquipmentView> _characterRuneView;
    platform::Ref<CharacterEquipmentView> _characterRelicView;
    platform::Ref<platform::SceneObject> _grLeft;
    platform::Ref<platform::SceneObject> _grRight;
    platform::Ref<platform::Button> _leftBt;
    platform::Ref<platform::Button> _rightBt;
    platform::Ref<platform::SceneObject> _grSkillInfoView;
    platform::Ref<CharacterSkillInfoView> _characterSkillInfoView;
    platform::Ref<Book::CharacterBookOptionView> _characterBookOptionView;
    platform::Ref<Book::CharacterBookInfoView> _characterBookInfoView;
    // Every gear tab has a button, an icon and a text, here and in the next two groups. A fourth
    // tab would need all three, a view and a new enum value.
    platform::Ref<platform::Button> _equipmentTab;
    platform::Ref<platform::Image> _equipmentIcon;
    platform::Ref<QvText> _equipmentText;
    platform::Ref<platform::Button> _runeTab;
    platform::Ref<platform::Image> _runeIcon;
    platform::Ref<QvText> _runeText;
    platform::Ref<platform::Button> _relicTab;
    platform::Ref<platform::Image> _relicIcon;
    platform::Ref<QvText> _relicText;
    platform::Ref<platform::Button> _selectCharacter;
    std::vector<platform::Ref<CharacterInfoGroupTab>> _tabButtons;
    platform::Ref<platform::RectTransform> _tabFocus;
    std::vector<platform::Ref<CharacterInfoGroupView>> _groupView;
    platform::Ref<platform::RectTransform> _tabContainer;
    // Points at the group view on display. It is absent from DeclareFields because it is chosen at
    // run time rather than bound from the scene.
    platform::Ref<CharacterInfoGroupView> _curGroupView;
    // The cross-fade and the focus move are kept as members so that a later switch can still reach
    // an animation that is running.
    platform::Sequence _groupSequence;
    platform::Tween _focusTween;
    // Shares ownership of the character, so it stays valid here even if other holders let go of
    // it.
    CharacterRef _currentCharacter;
    // Slot1 and Parts are the selection before any setter has run.
    CharacterSlotType _selectedSlot = CharacterSlotType::Slot1;
    EquipmentTabType _selectedTab = EquipmentTabType::Parts;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
