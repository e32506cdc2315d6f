/*
 * Shows one character of another player's party at a time, with a gear panel that cycles between
 * parts, runes and relics. SetData picks the entry and its first character; the arrows move the
 * index through Step, and both routes end in SetCharacter, which fills the texts, images and all
 * slots and then shows the selected panel. Switching the panel only changes visibility, because
 * the slots of all three are already filled. Slot taps are passed on to the installed shortcut
 * screens, and nothing in the shown party is changed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/battle_records/actors/character_data.h"
#include "foundation/extensions/number_text.h"
#include "foundation/extensions/rich_text.h"
#include "lobby/shell/common/item_slot_element.h"
#include "lobby/shell/common/rune_slot_type.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "player/db/character.h"
#include "player/db/user_model.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/popup/base_ui.h"
#include "ui/sprites/constant.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Social {

// The gear panel a loadout view shows.
enum class EquipmentTabType { Parts = 0, Rune = 1, Relic = 2 };

// Another player's party, read-only: one character at a time with its portrait, stars, level and
// its owner's nickname, and that character's worn parts, runes or relics; arrows step through the
// characters and one cycling button switches the gear panel. TEntry is a list entry that carries a
// UserModel (a ranking or a friend entry).
//
// Lifetime: the shown entry is shared with the list that handed it over.
template <class TEntry>
class LoadoutView : public UI::BaseUI {
public:
    using Entry = std::shared_ptr<TEntry>;

    void SetData(const Entry& entry) {
        // Choosing the same account again keeps the character and panel the user had reached, even
        // when the entry is a different object. Two entries count as the same by account key, not
        // by pointer.
        if (entry_ && entry && entry_->UserModel.AuthOidAccount == entry->UserModel.AuthOidAccount) return;
        entry_ = entry;
        _idx = 0;
        // Ends here for a null entry or an empty party; Step then finds no character, so the
        // arrows do nothing.
        if (!entry_ || entry_->UserModel.Characters.empty()) return;
        // Set before SetCharacter, whose last step shows the panel selected here.
        _selectedTabType = EquipmentTabType::Parts;
        SetCharacter(entry_->UserModel.Characters.front());
    }

    void OnClick_Next() {
        // GetNext has already moved _idx by the time it returns. In a party of one it returns the
        // same character, which is simply drawn again.
        if (auto next = GetNext(_idx)) SetCharacter(next);
    }
    void OnClick_Prev() {
        if (auto previous = GetPrevious(_idx)) SetCharacter(previous);
    }
    // Each handler is named after the panel on show when its button can be pressed, and moves to
    // the following one: parts to runes, runes to relics, relics back to parts. ShowPanel leaves
    // only the current panel's button active, so the three act as one cycling button.
    void OnClick_ShowParts() { ShowTab(EquipmentTabType::Rune); }
    void OnClick_ShowRune() { ShowTab(EquipmentTabType::Relic); }
    void OnClick_ShowRelic() { ShowTab(EquipmentTabType::Parts); }

    // The character after / before `index`, wrapping round, which becomes the shown index; none
    // when `index` is outside the entry's characters.
    std::shared_ptr<Model::DB::Character> GetNext(int index) { return Step(index, 1); }
    // Like GetNext, this changes the shown index, so a call without a following SetCharacter
    // leaves index and display apart.
    std::shared_ptr<Model::DB::Character> GetPrevious(int index) { return Step(index, -1); }

    void OnClick_Equipment(const std::shared_ptr<Model::DB::Equipment>& part) {
        IShortcutScreens* screens = IShortcutScreens::Installed();
        // The parts card also needs the id of the character on show, so no card opens before a
        // character has been set; runes and relics need no such id.
        if (part && screens && _character) screens->ShowPartsCard(part, _character->Id);
    }
    void OnClick_Rune(const std::shared_ptr<Model::DB::Rune>& rune) {
        IShortcutScreens* screens = IShortcutScreens::Installed();
        if (rune && screens) screens->ShowRuneCard(rune);
    }
    void OnClick_Relic(const std::shared_ptr<Model::DB::Relic>& relic) {
        IShortcutScreens* screens = IShortcutScreens::Installed();
        if (relic && screens) screens->ShowRelicCard(relic);
    }

    const Entry& ShownEntry() const { return entry_; }
    const std::shared_ptr<Model::DB::Character>& ShownCharacter() const { return _character; }
    int Index() const { return _idx; }
    EquipmentTabType SelectedTab() const { return _selectedTabType; }
    platform::Image* CharacterImage() const { return _characterImage.Get(); }
    QvText* LevelText() const { return _levelText.Get(); }
    QvText* NickNameText() const { return _nickNameText.Get(); }
    Common::ItemSlotElement* PartsSlot(size_t i) const { return SlotAt(_equipmentSlots, i); }
    Common::ItemSlotElement* RuneSlot(size_t i) const { return SlotAt(_runeSlots, i); }
    Common::ItemSlotElement* RelicSlot(size_t i) const { return SlotAt(_relicSlots, i); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_characterImage", &LoadoutView::_characterImage)
            .Reference("_backGlowImage", &LoadoutView::_backGlowImage)
            .Reference("_rankElement", &LoadoutView::_rankElement)
            .Reference("_levelText", &LoadoutView::_levelText, platform::Need::Required)
            .Reference("_nickNameText", &LoadoutView::_nickNameText, platform::Need::Required)
            .Reference("_prevCharacterButton", &LoadoutView::_prevCharacterButton)
            .Reference("_nextCharacterButton", &LoadoutView::_nextCharacterButton)
            .Reference("_partsBt", &LoadoutView::_partsBt, platform::Need::Required)
            .Reference("_runeBt", &LoadoutView::_runeBt, platform::Need::Required)
            .Reference("_relicBt", &LoadoutView::_relicBt, platform::Need::Required)
            .Reference("_equipmentPanel", &LoadoutView::_equipmentPanel, platform::Need::Required)
            .Reference("_runePanel", &LoadoutView::_runePanel, platform::Need::Required)
            .Reference("_relicPanel", &LoadoutView::_relicPanel, platform::Need::Required);
        // Slots 1 to 6 of each panel, in slot-type order.
        fields.ReferenceList("_equipmentSlots", &LoadoutView::_equipmentSlots)
            .ReferenceList("_runeSlots", &LoadoutView::_runeSlots)
            .ReferenceList("_relicSlots", &LoadoutView::_relicSlots);
    }

protected:
    // The number of slots filled in each panel. Slot types count from 1, so list position 0 is
    // type 1 and position 5 is type 6.
    static constexpr size_t kSlots = 6;

    void Awake() override {
        Listen(_partsBt, [this] { OnClick_ShowParts(); });
        Listen(_runeBt, [this] { OnClick_ShowRune(); });
        Listen(_relicBt, [this] { OnClick_ShowRelic(); });
        Listen(_nextCharacterButton, [this] { OnClick_Next(); });
        Listen(_prevCharacterButton, [this] { OnClick_Prev(); });
    }
    void OnDestroy() override {
        // The handlers capture this, so they are taken off before the view goes.
        // RemoveAllListeners clears every listener on these buttons, including any added from
        // elsewhere.
        for (auto* button : {&_partsBt, &_runeBt, &_relicBt, &_nextCharacterButton, &_prevCharacterButton}) {
            if (platform::Button* b = button->Get()) b->onClick.RemoveAllListeners();
        }
    }

private:
    // Null for a position past the end, which lets FillSlots run through all six even when a panel
    // lists fewer slots.
    static Common::ItemSlotElement* SlotAt(const std::vector<platform::Ref<Common::ItemSlotElement>>& slots, size_t i) {
        return i < slots.size() ? slots[i].Get() : nullptr;
    }

    template <class F>
    static void Listen(const platform::Ref<platform::Button>& button, F action) {
        // An unset button is skipped, so a layout may leave out the arrows.
        if (platform::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
    }

    std::shared_ptr<Model::DB::Character> Step(int index, int step) {
        if (!entry_) return nullptr;
        const auto& characters = entry_->UserModel.Characters;
        const int count = static_cast<int>(characters.size());
        // An empty party ends here too, since any index is then at or above 0; this keeps the
        // modulo below from dividing by zero. A refused index leaves _idx as it was.
        if (index < 0 || index >= count) return nullptr;
        // Adding count keeps the sum from going negative, as % in C++ keeps the sign. With three
        // characters, a step back from 0 gives (0 - 1 + 3) % 3 = 2 and a step on from 2 gives (2 +
        // 1 + 3) % 3 = 0.
        _idx = (index + step + count) % count;
        return characters[static_cast<size_t>(_idx)];
    }

    // Slots are not refilled here; SetCharacter has filled all three panels for the current
    // character.
    void ShowTab(EquipmentTabType tab) {
        _selectedTabType = tab;
        ShowPanel();
    }

    // Needs entry_ to be set, for the nickname and the worn gear. SetData and Step both make sure
    // of that before they hand over a character.
    void SetCharacter(const std::shared_ptr<Model::DB::Character>& character) {
        if (!character) return;
        if (QvText* name = _nickNameText.Get()) name->SetPlayerText(entry_->UserModel.NickName);
        // Kept for later taps: OnClick_Equipment reads the character at the time of the tap, not
        // when the slots were filled.
        _character = character;
        if (platform::Image* portrait = _characterImage.Get()) UI::Constant::ShowCharacterSprite(*portrait, character->Id, character->Rank);
        if (platform::Image* glow = _backGlowImage.Get()) {
            const auto* info = character->Info();
            // The decltype operand is not evaluated, so naming info there is fine when it is null;
            // a character without info gets a value-initialised colour.
            const auto color = info ? info->BackGlowColor : decltype(info->BackGlowColor){};
            glow->SetColor(platform::Color::FromBytes(color.r, color.g, color.b, color.a));
        }
        if (Common::RankElement* stars = _rankElement.Get()) stars->SetData(character->Rank, 5);
        if (QvText* level = _levelText.Get()) {
            level->SetText(Extensions::ToLevelString(character->Level) + " / " +
                           Extensions::ToGrayColorString(std::to_string(character->MaxLevel())));
        }
        FillSlots(*character);
        ShowPanel();
    }

    // The worn gear is stored on the user rather than on the character, so each slot receives the
    // character along with the user's list.
    void FillSlots(const Model::DB::Character& character) {
        const ::UserModel& user = entry_->UserModel;
        for (size_t i = 0; i < kSlots; ++i) {
            if (auto* slot = SlotAt(_equipmentSlots, i)) {
                // The cast relies on slot types 1 to 6 following the order of the slot list;
                // reordering the list in the layout would put gear in the wrong places.
                slot->SetEquippedPartsData(static_cast<EquipmentSlotType>(i + 1), character, user.EquippedEquipments,
                                           [this](const auto& part) { OnClick_Equipment(part); }, false, false);
            }
            if (auto* slot = SlotAt(_runeSlots, i)) {
                slot->SetEquippedRuneData(static_cast<RuneSlotType>(i + 1), character, user.EquippedRunes,
                                          [this](const auto& rune) { OnClick_Rune(rune); }, false, false);
            }
            if (auto* slot = SlotAt(_relicSlots, i)) {
                slot->SetEquippedRelicData(static_cast<RuneSlotType>(i + 1), character, user.EquippedRelics,
                                           [this](const auto& relic) { OnClick_Relic(relic); }, false, false);
            }
        }
    }

    void ShowPanel() {
        // Buttons are components, so their owner object is switched; panels are scene objects and
        // are switched directly by the second helper.
        const auto show = [](const auto& ref, bool shown) {
            if (auto* target = ref.Get()) target->Owner().SetActive(shown);
        };
        const auto showObject = [](const platform::Ref<platform::SceneObject>& ref, bool shown) {
            if (platform::SceneObject* target = ref.Get()) target->SetActive(shown);
        };
        // Each button and its panel share one condition, so exactly one pair is selected whichever
        // tab is set.
        show(_partsBt, _selectedTabType == EquipmentTabType::Parts);
        showObject(_equipmentPanel, _selectedTabType == EquipmentTabType::Parts);
        show(_runeBt, _selectedTabType == EquipmentTabType::Rune);
        showObject(_runePanel, _selectedTabType == EquipmentTabType::Rune);
        show(_relicBt, _selectedTabType == EquipmentTabType::Relic);
        showObject(_relicPanel, _selectedTabType == EquipmentTabType::Relic);
    }

    platform::Ref<platform::Image> _characterImage;
    platform::Ref<platform::Image> _backGlowImage;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<QvText> _levelText;
    platform::Ref<QvText> _nickNameText;
    platform::Ref<platform::Button> _prevCharacterButton;
    platform::Ref<platform::Button> _nextCharacterButton;
    platform::Ref<platform::Button> _partsBt;
    platform::Ref<platform::Button> _runeBt;
    platform::Ref<platform::Button> _relicBt;
    platform::Ref<platform::SceneObject> _equipmentPanel;
    platform::Ref<platform::SceneObject> _runePanel;
    platform::Ref<platform::SceneObject> _relicPanel;
    std::vector<platform::Ref<Common::ItemSlotElement>> _equipmentSlots;
    std::vector<platform::Ref<Common::ItemSlotElement>> _runeSlots;
    std::vector<platform::Ref<Common::ItemSlotElement>> _relicSlots;

    std::shared_ptr<Model::DB::Character> _character;
    // Sharing ownership keeps the entry alive while it is on show, even if the list that supplied
    // it is replaced.
    Entry entry_;
    // Position of the shown character in the entry's Characters; reset by SetData and otherwise
    // moved only by Step, which keeps it in range.
    int _idx = 0;
    EquipmentTabType _selectedTabType = EquipmentTabType::Parts;
};

}  // namespace QARVO::Lobby::Social
