/*
 * Paints one character's header and runs its growth in two steps. SetData stores the character and
 * the owner's callbacks, then fills in the looks, the level line and the prices. The plain
 * level-up and rank-up buttons just call back; SetLevelUp or SetRankUp then opens the confirm
 * step, and SetCancel closes it. A confirm click hands the character to a function installed in
 * CharacterRequests. Level and rank are not changed here, so new values appear when SetData runs
 * again.
 */
#include "lobby/characters/info/character_info_view.h"

#include <array>
#include <string>
#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "data/static_data/account_character_tables.h"
#include "data/static_data/store_tables.h"
#include "foundation/coroutine_manager.h"
#include "foundation/extensions/number_text.h"
#include "foundation/extensions/rich_text.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/characters/character_requests.h"
#include "lobby/characters/info/character_skill_slots.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/set_active.h"
#include "player/db/character.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/message_box/message_box.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::CharacterPanel::Info {
namespace {

using QARVO::Model::DB::Character;

// Shared by the price display and the refusal in SetRankUp, so the button state and the toast
// agree on where ranks end.
constexpr uint8_t kTopRank = 6;

// Without a panel instance the message is dropped silently, so callers need no check of their own.
void Toast(CodeLocale code) {
    if (auto* panel = Common::SystemMessagePanel::Instance()) panel->PushMessage(code);
}

// The level cap a rank has, 10 when the design gives it none.
uint16_t CapOfRank(int32_t rank) {
    // MaxLevel is asked of a throwaway character that has nothing but its rank set, which gives
    // the cap of a rank the real character has not reached yet. The rank must fit in a uint8_t.
    Character probe;
    probe.Rank = static_cast<uint8_t>(rank);
    return probe.MaxLevel();
}

// The enum's name becomes part of the sprite name and of the locale keys, so renaming an
// ActorMoveType value breaks both lookups. A character without a design record counts as Normal.
std::string MoveTypeName(const Character& character) {
    const CharacterData* record = character.Info();
    return std::string(platform::EnumName(record ? record->MoveType : ActorMoveType::Normal));
}

}  // namespace

// The listeners capture this and read the stored callbacks at click time. They can therefore be
// added once, before SetData has supplied anything, and a later SetData replaces the callbacks
// without touching the buttons.
void CharacterInfoView::Start() {
    if (auto* button = _pierceToolTip.Get()) button->onClick.AddListener([this] { OnClick_PierceToolTip(); });
    if (auto* button = _resetButton.Get()) button->onClick.AddListener([this] { OnClick_Reset(); });
    if (auto* button = _levelUpButton.Get()) button->onClick.AddListener([this] { if (_onClickLevelUp) _onClickLevelUp(); });
    if (auto* button = _rankUpButton.Get()) button->onClick.AddListener([this] { if (_onClickRankUp) _onClickRankUp(); });
    if (auto* button = _confirmLevelUpBt.Get()) button->onClick.AddListener([this] { OnClick_ConfirmLevelUp(); });
    if (auto* button = _confirmMaxLevelUpBt.Get()) button->onClick.AddListener([this] { OnClick_ConfirmMaxLevelUp(); });
    if (auto* button = _confirmRankUpBt.Get()) button->onClick.AddListener([this] { OnClick_ConfirmRankUp(); });
    if (auto* button = _cancelBt.Get()) button->onClick.AddListener([this] { if (_onClickCancelEnhance) _onClickCancelEnhance(); });
}

// The listeners hold a raw pointer to this view, so they must go before it does. A button added in
// Start has to be added to this array too, and its size of 8 raised.
void CharacterInfoView::OnDestroy() {
    for (platform::Button* button : std::array<platform::Button*, 8>{_pierceToolTip.Get(), _resetButton.Get(), _levelUpButton.Get(),
                                                                     _rankUpButton.Get(), _confirmLevelUpBt.Get(), _confirmMaxLevelUpBt.Get(),
                                                                     _confirmRankUpBt.Get(), _cancelBt.Get()}) {
        if (button) button->onClick.RemoveAllListeners();
    }
}

void CharacterInfoView::SetData(CharacterRef character, CharacterSlotType selectedSlot, Action onClickSkillSlot, Action onClickLevelUp,
                                Action onClickRankUp, Action onClickCancelEnhance) {
    _character = std::move(character);
    _selectedSlot = selectedSlot;
    _onClickSkillSlot = std::move(onClickSkillSlot);
    _onClickLevelUp = std::move(onClickLevelUp);
    _onClickRankUp = std::move(onClickRankUp);
    _onClickCancelEnhance = std::move(onClickCancelEnhance);
    // A null character still replaces the stored one and the callbacks, but leaves the old picture
    // on screen. SetLevelUp, SetRankUp and the reset then do nothing.
    if (!_character) return;
    const Character& shown = *_character;
    const bool owned = shown.HasCharacter();
    const CharacterData* record = shown.Info();

    if (platform::Image* portrait = _characterImage.Get()) {
        UI::Constant::SetCharacterSprite(*portrait, shown.Id, shown.Rank);
        // A character the player does not own keeps its portrait, tinted gray.
        portrait->SetColor(owned ? platform::Color::White() : UI::ColorConstant::Gray);
    }
    if (platform::Image* glow = _backGlowImage.Get()) {
        // The glow colour comes from the design record, so it needs both ownership and a record.
        // Otherwise alpha 0 hides the image without deactivating it.
        const bool lit = owned && record;
        glow->SetColor(lit ? platform::Color::FromBytes(record->BackGlowColor.r, record->BackGlowColor.g, record->BackGlowColor.b,
                                                        record->BackGlowColor.a)
                           : platform::Color::White().WithAlpha(0));
    }
    if (QvText* name = _nameText.Get(); name && record) name->SetLocale(record->Name());
    if (platform::Image* icon = _pierceImage.Get()) {
        // Without the kind's icon in the atlas the tooltip button stays away rather than show a blank.
        auto sprite = UI::Constant::GetCommonSprite("Icon_CharacterMoveType_" + MoveTypeName(shown));
        icon->Owner().SetActive(sprite != nullptr);
        icon->SetSprite(std::move(sprite));
    }

    // New data always closes an open confirm step. It comes before the level line, so a green
    // preview left by SetLevelUp or SetRankUp is overwritten with the real values.
    ActiveConfirmButton(false);
    ShowLevelLine(Extensions::ToLevelString(shown.Level), std::to_string(shown.MaxLevel()));
    if (Common::RankElement* rank = _rankElement.Get()) rank->SetData(shown.Rank, 5);
    // At level 1 there is nothing to give back, so the reset button is hidden; from level 2 on it
    // shows.
    if (platform::Button* reset = _resetButton.Get()) reset->Owner().SetActive(shown.Level > 1);
    ShowPrices(owned);
    SetActive(_levelUpButton, owned);
    SetActive(_rankUpButton, owned);
    // The slots get a wrapper rather than the callback itself, so a click runs whatever
    // _onClickSkillSlot holds at that moment, or nothing if it is empty.
    ShowCharacterSkillSlots(_passiveSkill.Get(), _skill.Get(), _ultSkill.Get(), shown, [this] {
        if (_onClickSkillSlot) _onClickSkillSlot();
    });
}

// Needs a non-null _character, which SetData has checked. The plain and the confirm button of each
// kind get the same price and state, so change them together.
void CharacterInfoView::ShowPrices(bool owned) {
    const Character& shown = *_character;
    const auto& tables = StaticData::StoreTables();
    // An owned character is priced for the rank it would reach: at rank 2 the row of rank 3 is
    // read. One not owned shows the row of its own rank, with the button disabled. If there is no
    // row, both buttons keep their earlier state.
    if (const auto* row = StaticData::FindRow(tables.CharacterRankUpInfo, owned ? shown.Rank + 1 : shown.Rank)) {
        const bool enable = owned && shown.Rank < kTopRank;
        // The material id is a prefix completed by the character's id, so each character is paid
        // for with its own pieces.
        const std::string pieces = row->MaterialId + shown.Id;
        _rankUpButton->SetEnable(pieces, row->Value, enable, false, true);
        _confirmRankUpBt->SetEnable(pieces, row->Value, enable, false, true);
    }
    // Unlike rank-up, the level price is stored under the current level: going from 12 to 13 reads
    // row 12.
    if (const auto* row = StaticData::FindRow(tables.CharacterLevelUpInfo, shown.Level)) {
        const bool enable = owned && !shown.IsMaxLevel();
        _levelUpButton->SetEnable(MoneyType::Gold, row->Value, enable, false, true);
        _confirmLevelUpBt->SetEnable(MoneyType::Gold, row->Value, enable, false, true);
        // One call yields both the level that can be reached and its total cost, so the target
        // text and the price on the button belong together.
        const auto [maxLevel, cost] = shown.CalcMaxLevel();
        if (QvText* target = _confirmMaxLevel.Get()) target->SetText(Extensions::ToLevelString(maxLevel));
        _confirmMaxLevelUpBt->SetEnable(MoneyType::Gold, static_cast<int32_t>(cost), enable, false, true);
    }
    // Must follow the SetEnable calls above, because it reads the state they leave behind. When a
    // single level cannot be bought, the button for several levels is hidden as well.
    _confirmMaxLevelUpBt->Owner().SetActive(_confirmLevelUpBt->Enabled());
}

void CharacterInfoView::ShowLevelLine(const std::string& level, const std::string& cap) {
    if (QvText* text = _levelText.Get()) text->SetText(level + " / " + Extensions::ToGrayColorString(cap));
}

// Swaps the plain buttons for the confirm group, so the two are not shown together. Alpha and
// interactable are restored in both directions, which clears whatever an earlier step left on the
// confirm buttons.
void CharacterInfoView::ActiveConfirmButton(bool on) {
    SetActive(_grConfirmBt.Get(), on);
    SetActive(_cancelBt, on);
    SetActive(_grBt.Get(), !on);
    for (platform::CanvasGroup* group : {_confirmLevelUpCanvasGroup.Get(), _confirmRankUpCanvasGroup.Get()}) {
        if (group) group->SetAlpha(1);
    }
    for (UI::QvButton* button : {_confirmLevelUpBt.Get(), _confirmRankUpBt.Get()}) {
        if (button) button->SetInteractable(true);
    }
}

// The group's own active flag is the record of the confirm step; there is no separate bool to keep
// in step with it.
bool CharacterInfoView::IsConfirming() const {
    const platform::SceneObject* group = _grConfirmBt.Get();
    return group && group->ActiveSelf();
}

bool CharacterInfoView::SetLevelUp() {
    // Without a character the refusal is silent; the toast belongs to the level cap alone.
    if (!_character) return false;
    if (_character->IsMaxLevel()) {
        Toast(CodeLocale::Service_UI_Character_MaxLevel);
        return false;
    }
    // Opens the whole confirm group first, then picks the level-up button and hides the rank-up
    // one. The same group serves both steps, so each has to set both buttons.
    ActiveConfirmButton(true);
    SetActive(_levelUpEffect.Get(), false);
    SetActive(_confirmLevelUpBt, true);
    SetActive(_confirmRankUpBt, false);
    // Cancel goes to the first place among its siblings here and to the last in SetRankUp, so each
    // step has to set the position again.
    if (platform::Button* cancel = _cancelBt.Get()) cancel->Owner().SetSiblingIndex(0);
    // Previews the result: at level 12 the line shows a green Lv.13 beside the unchanged cap.
    const std::string next = Extensions::ToGreenColorString("Lv." + std::to_string(_character->Level + 1));
    ShowLevelLine(next, std::to_string(_character->MaxLevel()));
    return true;
}

bool CharacterInfoView::SetRankUp() {
    if (!_character) return false;
    if (_character->Rank >= kTopRank) {
        Toast(CodeLocale::Service_UI_Character_MaxRank);
        return false;
    }
    ActiveConfirmButton(true);
    SetActive(_confirmRankUpBt, true);
    SetActive(_confirmLevelUpBt, false);
    if (platform::Button* cancel = _cancelBt.Get()) {
        platform::SceneObject* parent = cancel->Owner().Parent();
        if (parent) cancel->Owner().SetSiblingIndex(parent->Children().size() - 1);
    }
    // A rank-up leaves the level alone and raises the cap, so here the cap is the green part. At
    // rank 2 it shows the cap of rank 3.
    ShowLevelLine(Extensions::ToLevelString(_character->Level), Extensions::ToGreenColorString(std::to_string(CapOfRank(_character->Rank + 1))));
    return true;
}

void CharacterInfoView::SetCancel() {
    ActiveConfirmButton(false);
    // Puts the real level and cap back over the green preview.
    if (_character) ShowLevelLine(Extensions::ToLevelString(_character->Level), std::to_string(_character->MaxLevel()));
}

void CharacterInfoView::PlayLevelUp() {
    if (platform::Animator* animator = _animator.Get()) animator->Play("LevelUp", 0);
    platform::SceneObject* effect = _levelUpEffect.Get();
    if (!effect) return;
    effect->SetActive(true);
    // The delayed action captures a Ref to the effect and not this view. If the scene object is
    // gone when the time is up, Get() gives null and nothing is touched.
    platform::Ref<platform::SceneObject> kept(*effect);
    CoroutineManager::StartWaitForSecAction(kLevelUpEffectSeconds, [kept] {
        if (platform::SceneObject* live = kept.Get(); live && live->ActiveSelf()) live->SetActive(false);
    }, 1);
}

void CharacterInfoView::OnClick_ConfirmLevelUp() {
    // The button still receives clicks while it is not enabled, so the refusal and its toast are
    // handled here.
    if (!_confirmLevelUpBt->Enabled()) {
        Toast(CodeLocale::Service_UI_NotEnough_Gold);
        return;
    }
    // The effect starts with the click and does not wait for the outcome of the request.
    PlayLevelUp();
    if (auto& levelUp = CharacterRequests::Installed().LevelUp) levelUp(_character);
}

void CharacterInfoView::OnClick_ConfirmMaxLevelUp() {
    if (!_confirmMaxLevelUpBt->Enabled()) {
        Toast(CodeLocale::Service_UI_NotEnough_Gold);
        return;
    }
    PlayLevelUp();
    // Passes the character without a target level; the level shown on the button is not sent
    // along.
    if (auto& levelUpMax = CharacterRequests::Installed().LevelUpMax) levelUpMax(_character);
}

void CharacterInfoView::OnClick_ConfirmRankUp() {
    if (!_confirmRankUpBt->Enabled()) {
        Toast(CodeLocale::Service_UI_NotEnough_CharacterSoul);
        return;
    }
    // The function may not be installed, in which case the click has no effect.
    if (auto& rankUp = CharacterRequests::Installed().RankUp) rankUp(_character);
}

void CharacterInfoView::OnClick_Reset() {
    if (!_character) return;
    const int32_t refund = StaticData::CharacterLevelUpInfo::CalcLevelInit(_character->Level);
    const std::array<LocaleArg, 1> args{LocaleArg(Extensions::ToCommaString(refund))};
    const std::string message = CodeLocaleManager::GetValue(CodeLocale::Service_UI_ResetCharacterLevel, args);
    // The message box answers later, when the view may already show another character. The copy
    // makes the reset apply to the one the refund was worked out for.
    CharacterRef character = _character;
    UI::MessageBox::Show("", message, [character] {
        if (auto& reset = CharacterRequests::Installed().ResetLevel) reset(character);
    }, {}, false, true, false);
    TutorialManager::ClearSubStep("ResetLevel_ResetLevelButton", true);
}

void CharacterInfoView::OnClick_PierceToolTip() {
    if (!_character) return;
    const std::string kind = MoveTypeName(*_character);
    const std::string title = LocaleManager::Instance().Get("Data_Types_CharacterMoveType_" + kind);
    const std::string text = LocaleManager::Instance().Get("Data_Types_CharacterMoveType_" + kind + "_Desc");
    // The icon supplies both the tooltip's picture and its anchor; without it the tooltip is
    // opened with null for both.
    platform::Image* icon = _pierceImage.Get();
    TooltipHelper::ShowTooltip("", icon ? icon->Sprite() : nullptr, title, text, icon ? &icon->Owner() : nullptr, false, false, 110);
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
