#include "lobby/characters/info/character_info_popup.h"

#include <algorithm>
#include <utility>

#include "app/ui_helpers/shortcut_screens.h"
#include "app/widgets/gray_extension.h"
#include "battle/abilities/records/actors/character_data.h"
#include "foundation/event_disp/params/equipment_params.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "lobby/characters/character_requests.h"
#include "lobby/characters/info/character_id_steps.h"
#include "lobby/characters/party_change_notice.h"
#include "lobby/characters/select/character_list_order.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/red_dot/red_dot_type.h"
#include "platform/async/fire_and_forget.h"
#include "player/db/character.h"
#include "player/helpers/top_info_helper.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::CharacterPanel::Info {
namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::EventHandlerList;
using QARVO::Model::DB::Character;

// A record for a character the player does not own: rank 0, level 1, outside the party.
std::shared_ptr<Character> Placeholder(const std::string& id) { return std::make_shared<Character>(id); }

void OpenEquip(IShortcutScreens::Gear gear, const std::shared_ptr<Character>& character) {
    if (!character || !character->HasCharacter()) return;
    if (IShortcutScreens* screens = IShortcutScreens::Installed()) screens->ShowEquip(gear, character);
}

}  // namespace

void CharacterInfoPopup::Show(CharacterSlotType selectedSlot, std::string characterId) {
    platform::FireAndForget(Open(selectedSlot, std::move(characterId)), "character info popup");
}

platform::Task<void> CharacterInfoPopup::Open(CharacterSlotType selectedSlot, std::string characterId) {
    const platform::Ref<CharacterInfoPopup> popup = co_await CreateAsync<CharacterInfoPopup>(Key);
    if (!popup) co_return;
    popup->OnShow(-1, false, TopInfoHelper::CharacterTopInfo);
    popup->SetData(selectedSlot, characterId);
}

void CharacterInfoPopup::Start() {
    BasePopup::Start();
    if (auto* tab = _equipmentTab.Get()) tab->onClick.AddListener([this] { SetTab(EquipmentTabType::Parts); });
    if (auto* tab = _runeTab.Get()) tab->onClick.AddListener([this] { SetTab(EquipmentTabType::Rune); });
    if (auto* tab = _relicTab.Get()) tab->onClick.AddListener([this] { SetTab(EquipmentTabType::Relic); });
    if (auto* button = _leftBt.Get()) button->onClick.AddListener([this] { OnClick_Left(); });
    if (auto* button = _rightBt.Get()) button->onClick.AddListener([this] { OnClick_Right(); });
}

void CharacterInfoPopup::Close() {
    for (auto* button : {_equipmentTab.Get(), _runeTab.Get(), _relicTab.Get(), _leftBt.Get(), _rightBt.Get()}) {
        if (button) button->onClick.RemoveAllListeners();
    }
    BasePopup::Close();
}

const EventHandlerList& CharacterInfoPopup::Handlers() const {
    static const EventHandlerList handlers =
        EventHandlerList()
            .On(EventDpType::OnEquipCharacter, &CharacterInfoPopup::OnEquipCharacter)
            .On(EventDpType::OnEnhanceCharacter, &CharacterInfoPopup::OnEnhanceCharacter)
            .On(EventDpType::OnUnlockCharacter, &CharacterInfoPopup::OnUnlockCharacter)
            .On(EventDpType::OnEquipEquipment, [](CharacterInfoPopup& self, std::shared_ptr<QARVO::EventDisp::OnEquipEquipmentParam>) { self.RefreshData(); })
            .On(EventDpType::OnEnhanceEquipment, [](CharacterInfoPopup& self, std::shared_ptr<QARVO::EventDisp::OnEnhanceEquipmentParam>) { self.RefreshData(); })
            .On(EventDpType::OnAmplifyingEquipment,
                [](CharacterInfoPopup& self, std::shared_ptr<QARVO::EventDisp::OnAmplifyingEquipmentParam>) { self.RefreshData(); });
    return handlers;
}

std::vector<std::string> CharacterInfoPopup::DesignIds() {
    std::vector<std::string> ids;
    for (const CharacterData* record : Select::CharacterListOrder::DesignRecords()) ids.push_back(record->Id.value_or(""));
    return ids;
}

void CharacterInfoPopup::SetData(CharacterSlotType selectedSlot, const std::string& characterId) {
    _selectedSlot = selectedSlot;
    if (characterId.empty()) {
        if (auto member = MyInfo::EquippedCharacters.Get(static_cast<uint8_t>(selectedSlot))) {
            _currentCharacter = member;
        } else if (_currentCharacter) {
            SetCharacter(_currentCharacter->Id);
        } else {
            std::string first;
            for (const std::string& id : DesignIds()) {
                if (!MyInfo::IsEquippedCharacter(id)) {
                    first = id;
                    break;
                }
            }
            SetCharacter(first);
        }
    } else if (auto owned = MyInfo::Characters.Get(characterId)) {
        _currentCharacter = owned;
    } else {
        SetCharacter(characterId);
    }
    RefreshData();
    SetTab(EquipmentTabType::Parts);
}

void CharacterInfoPopup::SetCharacter(const std::string& id) {
    if (auto owned = MyInfo::Characters.Get(id)) {
        _currentCharacter = owned;
    } else {
        const auto ids = DesignIds();
        const bool known = std::find(ids.begin(), ids.end(), id) != ids.end();
        _currentCharacter = Placeholder(known || ids.empty() ? id : ids.front());
    }
    RefreshData();
}

void CharacterInfoPopup::RefreshData() {
    if (!_currentCharacter) return;
    _characterInfoView->SetData(
        _currentCharacter, _selectedSlot, [this] { OnClick_SkillSlot(); }, [this] { OnClick_LevelUp(); }, [this] { OnClick_RankUp(); },
        [this] { OnClick_CancelEnhance(); });
    _characterStatView->SetData(_currentCharacter);
    const std::shared_ptr<Character> shown = _currentCharacter;
    _characterEquipmentView->SetEquipmentData(*shown, [shown](const auto&) { OpenEquip(IShortcutScreens::Gear::Parts, shown); }, false, true);
    _characterRuneView->SetRuneData(*shown, [shown](const auto&) { OpenEquip(IShortcutScreens::Gear::Rune, shown); }, false, true);
    _characterRelicView->SetRelicData(*shown, [shown](const auto&) { OpenEquip(IShortcutScreens::Gear::Relic, shown); }, false, true);
    if (CharacterSkillInfoView* skills = _characterSkillInfoView.Get()) skills->SetData(_currentCharacter, false);

    auto soul = std::make_shared<QARVO::EventDisp::RefreshTopCharacterSoulParam>();
    soul->Character = _currentCharacter;
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(EventDpType::OnRefreshCharacterSoul, soul);
    if (Book::CharacterBookOptionView* options = _characterBookOptionView.Get()) options->SetData(*_currentCharacter);
    if (Book::CharacterBookInfoView* info = _characterBookInfoView.Get()) info->SetData(*_currentCharacter);
    if (_currentCharacter->HasCharacter()) {
        if (auto& mark = CharacterRequests::Installed().MarkCharacter) mark(_currentCharacter->Id);
        RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::PartyIcon);
    }
}

void CharacterInfoPopup::SetTab(EquipmentTabType tab) {
    _selectedTab = tab;
    ShowTab(_equipmentIcon.Get(), _equipmentText.Get(), _characterEquipmentView.Get(), tab == EquipmentTabType::Parts);
    ShowTab(_runeIcon.Get(), _runeText.Get(), _characterRuneView.Get(), tab == EquipmentTabType::Rune);
    ShowTab(_relicIcon.Get(), _relicText.Get(), _characterRelicView.Get(), tab == EquipmentTabType::Relic);
}

void CharacterInfoPopup::ShowTab(platform::Image* icon, QvText* text, CharacterEquipmentView* view, bool selected) {
    if (icon) UI::GrayExtension::SetGray(*icon, !selected, true);
    if (text) UI::GrayExtension::SetGray(*text, !selected);
    if (view) view->Owner().SetActive(selected);
}

Common::ItemSlotElement* CharacterInfoPopup::GetPartsSlot() const { return _characterEquipmentView->GetFirstSlotElement(); }
Common::ItemSlotElement* CharacterInfoPopup::GetRuneSlot() const { return _characterRuneView->GetFirstSlotElement(); }

bool CharacterInfoPopup::IsSkillPanelShown() const {
    const platform::SceneObject* panel = _grSkillInfoView.Get();
    return panel && panel->ActiveSelf();
}

void CharacterInfoPopup::OnClick_Left() {
    if (_currentCharacter) SetCharacter(PrevCharacterId(DesignIds(), _currentCharacter->Id));
}

void CharacterInfoPopup::OnClick_Right() {
    if (_currentCharacter) SetCharacter(NextCharacterId(DesignIds(), _currentCharacter->Id));
}

void CharacterInfoPopup::OnClick_SkillSlot() {
    platform::SceneObject* panel = _grSkillInfoView.Get();
    if (!panel) return;
    if (panel->ActiveSelf()) {
        panel->SetActive(false);
        return;
    }
    panel->SetActive(true);
    if (CharacterSkillInfoView* skills = _characterSkillInfoView.Get()) skills->SetData(_currentCharacter, false);
}

void CharacterInfoPopup::OnClick_LevelUp() {
    if (_characterInfoView->SetLevelUp()) _characterStatView->SetLevelUp();
}

void CharacterInfoPopup::OnClick_RankUp() {
    if (!_characterInfoView->SetRankUp()) return;
    if (platform::SceneObject* panel = _grSkillInfoView.Get()) panel->SetActive(true);
    _characterStatView->SetRankUp();
    if (CharacterSkillInfoView* skills = _characterSkillInfoView.Get()) skills->SetData(_currentCharacter, true);
}

void CharacterInfoPopup::OnClick_CancelEnhance() {
    _characterInfoView->SetCancel();
    _characterStatView->SetCancel();
    if (platform::SceneObject* panel = _grSkillInfoView.Get()) panel->SetActive(false);
}

void CharacterInfoPopup::OnEquipCharacter(std::shared_ptr<QARVO::EventDisp::OnEquipCharacterParam> param) {
    if (!param) return;
    SetData(static_cast<CharacterSlotType>(param->SelectedSlot), "");
    AnnouncePartyChange(*param);
}

void CharacterInfoPopup::OnEnhanceCharacter(std::shared_ptr<QARVO::EventDisp::OnEnhanceCharacterParam> param) {
    if (!param || !param->NewCharacter) return;
    _currentCharacter = param->NewCharacter;
    RefreshData();
}

void CharacterInfoPopup::OnUnlockCharacter(std::shared_ptr<QARVO::EventDisp::OnUnlockCharacterParam> param) {
    if (!param || !param->NewCharacter) return;
    _currentCharacter = param->NewCharacter;
    RefreshData();
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
