/*
 * Fills and runs a detail card for one part, rune or relic. Each fill stores the item and its
 * callbacks first, since the drawing steps read the item back through Current(); then it draws
 * slot, grade and sub-stats, picks a cost row, and lets SetLevelUpData reset level, sliders and
 * buttons. Level-up and amplify clicks only open a preview with a confirmation. The confirming
 * click passes the stored item to the stored callback through Call, and the card then waits for a
 * new fill, a cancel or HideButton to leave the confirmation.
 */
#include "lobby/characters/gear/equipment_desc_panel.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "data/static_data/equipment_growth_tables.h"
#include "data/static_data/equipment_info.h"
#include "data/static_data/equipment_stat_tables.h"
#include "data/static_data/needed_row.h"
#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "foundation/extensions/number_text.h"
#include "foundation/extensions/rich_text.h"
#include "foundation/locale/code_locale_manager.h"
#include "platform/scene/set_active.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/growth/enhance_helper.h"
#include "player/growth/equipment_helper.h"
#include "player/helpers/money_type_helper.h"
#include "player/my_info/my_info.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::Equipments {
namespace {

using Extensions::ToGreenColorString;
using Extensions::ToMoneyString;

// Sizes the icon list and bounds the icon loop for parts and relics. The number of rows really
// present comes from _subStats and may differ.
constexpr size_t kSubStatRows = 4;
constexpr platform::Color kShortColor{1, 0, 0, 1};
// The icons of the four option rows of parts and relics, by the grade family that opens each.
constexpr ::Grade kOptionRowGrades[kSubStatRows] = {::Grade::Rare, ::Grade::Epic, ::Grade::Unique, ::Grade::Legend};

// "owned/needed" in the short money form, red when owned falls short.
void SetCost(QvText* text, int64_t owned, int64_t needed) {
    if (!text) return;
    text->SetText(ToMoneyString(owned) + "/" + ToMoneyString(needed));
    // Owning exactly the needed amount counts as enough: 5 of 5 is white, 4 of 5 is red.
    text->SetColor(owned < needed ? kShortColor : platform::Color::White());
}

void SetSlider(platform::Slider* slider, float min, float max, float value) {
    if (!slider) return;
    // The limits go in before the value, so the value is never set against the range of the item
    // shown before.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
}

int32_t HeldCount(const std::string& id) {
    // Find gives a pointer to a stored pointer, so both levels are checked. An item that is not
    // held counts as 0.
    const auto* held = MyInfo::Consumes().Find(id);
    return held && *held ? (*held)->Count : 0;
}

}  // namespace

std::string EquipmentDescPanel::FormatProbability(double probability) {
    // Rounds to tenths of a percent before the format is chosen. 0.955 becomes 955 and prints
    // "95.5%"; 0.9501 becomes 950 and prints "95%", not "95.0%"; 0.9996 becomes 1000 and prints
    // "100%".
    const double tenths = std::round(probability * 1000.0);
    char text[32];
    if (std::fmod(tenths, 10.0) == 0) {
        std::snprintf(text, sizeof text, "%.0f%%", tenths / 10.0);
    } else {
        std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
    }
    return text;
}

// Attaches the click handlers once. It reads no item, so it does not disturb a card that is
// already filled.
void EquipmentDescPanel::Start() {
    const auto bind = [](const platform::Ref<UI::QvButton>& button, std::function<void()> action) {
        if (button) button->onClick.AddListener(std::move(action));
    };
    bind(_equipButton, [this] { OnClick_Equip(); });
    bind(_levelUpButton, [this] { OnClick_LevelUp(); });
    bind(_levelUpConfirmButton, [this] { OnClick_ConfirmLevelUp(); });
    bind(_carvingButton, [this] { OnClick_Carving(); });
    bind(_amplifyingButton, [this] { OnClick_Amplifying(); });
    bind(_amplifyingConfirmButton, [this] { OnClick_ConfirmAmplifying(); });
    bind(_cancelButton, [this] { OnClick_Cancel(); });
    // The level-up confirmation and cancel buttons are enabled here and no fill changes that. The
    // amplify confirmation is left out because SetAmplifyingPrice decides its state.
    if (_levelUpConfirmButton) _levelUpConfirmButton->SetEnable(true);
    if (_cancelButton) _cancelButton->SetEnable(true);
}

void EquipmentDescPanel::OnDestroy() {
    // The same seven buttons as in Start: their listeners capture this, so a button added there
    // must be added here too. Pointers are listed to avoid copying the references.
    for (const auto* button : {&_equipButton, &_levelUpButton, &_levelUpConfirmButton, &_carvingButton, &_amplifyingButton,
                               &_amplifyingConfirmButton, &_cancelButton}) {
        if (*button) (*button)->onClick.RemoveAllListeners();
    }
}

// Overwrites all three slots, nulls included. The fills pass one item and two nulls, which clears
// the item of another kind left by an earlier fill.
void EquipmentDescPanel::Store(std::shared_ptr<Equipment> equipment, std::shared_ptr<Rune> rune, std::shared_ptr<Relic> relic) {
    _equipment = std::move(equipment);
    _rune = std::move(rune);
    _relic = std::move(relic);
}

void EquipmentDescPanel::SetEquipment(std::shared_ptr<Equipment> equipment, std::shared_ptr<Rune> rune, std::shared_ptr<Relic> relic) {
    Store(std::move(equipment), std::move(rune), std::move(relic));
}

// Picks the first item set, in the order part, rune, relic. Call uses the same order, so the item
// shown and the item handed back agree. With nothing set both pointers are null; info can also be
// null beside a valid item.
EquipmentDescPanel::Shown EquipmentDescPanel::Current() const {
    if (_equipment) return {_equipment.get(), _equipment->Info()};
    if (_rune) return {_rune.get(), _rune->Info()};
    if (_relic) return {_relic.get(), _relic->Info()};
    return {};
}

const Model::DB::GearItem* EquipmentDescPanel::ShownItem() const { return Current().item; }

// Read from the scene object itself, so there is no separate flag to keep in step with the
// buttons.
bool EquipmentDescPanel::IsConfirming() const { return _grConfirmBt && _grConfirmBt->ActiveSelf(); }

void EquipmentDescPanel::SetData(const std::string& characterId, std::shared_ptr<Equipment> equipment, ButtonType buttonType,
                                 PartsAction onClick, PartsAction onClick2) {
    // Must come first: everything below reads the stored item. With a null item the drawing steps
    // return early, so the old texts stay while the cost rows still change.
    Store(std::move(equipment), nullptr, nullptr);
    _onClickEquipment = std::move(onClick);
    _onClickEquipment2 = std::move(onClick2);
    SetItemData();
    ShowCostRows(true, false, false);
    // Disabled only when this character already wears the part. A part worn by someone else can
    // still be chosen.
    if (_equipment && _equipButton) _equipButton->SetEnable(_equipment->EquippedCharacterId != characterId, true);
    SetLevelUpButtonState();
    SetLevelUpData(buttonType);
}

void EquipmentDescPanel::SetData(std::shared_ptr<Rune> rune, ButtonType buttonType, RuneAction onClick, RuneAction onClick2) {
    Store(nullptr, std::move(rune), nullptr);
    _onClick = std::move(onClick);
    _onClick2 = std::move(onClick2);
    SetItemData();
    ShowCostRows(true, false, false);
    // Runes are judged by their own IsEmpty() and not by a character, so this overload takes no
    // character id.
    if (_rune && _equipButton) _equipButton->SetEnable(_rune->IsEmpty(), true);
    SetLevelUpButtonState();
    SetLevelUpData(buttonType);
}

void EquipmentDescPanel::SetData(std::shared_ptr<Relic> relic, ButtonType buttonType, RelicAction onClick, RelicAction onClick2) {
    Store(nullptr, nullptr, std::move(relic));
    _onClickRelic = std::move(onClick);
    _onClickRelic2 = std::move(onClick2);
    SetItemData();
    // Relics are the only kind whose normal fill also shows the relic notice.
    ShowCostRows(true, true, false);
    if (_relic && _equipButton) _equipButton->SetEnable(_relic->IsEmpty(), true);
    SetLevelUpButtonState();
    SetLevelUpData(buttonType);
}

void EquipmentDescPanel::SetAmplifyingData(std::shared_ptr<Equipment> equipment, ButtonType buttonType, PartsAction onClick) {
    Store(std::move(equipment), nullptr, nullptr);
    // Stores only the first callback. A second one from an earlier SetData stays behind, but the
    // amplify confirmation asks for the first and never reaches it.
    _onClickEquipment = std::move(onClick);
    SetItemData();
    ShowCostRows(false, false, true);
    SetLevelUpData(buttonType);
    // Comes after SetLevelUpData, which fills the hidden level-up row; this call fills the common
    // price row that ShowCostRows has just made visible.
    SetAmplifyingPrice();
}

void EquipmentDescPanel::SetAmplifyingData(std::shared_ptr<Rune> rune, ButtonType buttonType, RuneAction onClick) {
    Store(nullptr, std::move(rune), nullptr);
    _onClick = std::move(onClick);
    SetItemData();
    ShowCostRows(false, false, true);
    SetLevelUpData(buttonType);
    SetAmplifyingPrice();
}

void EquipmentDescPanel::SetAmplifyingData(std::shared_ptr<Relic> relic, ButtonType buttonType, RelicAction onClick) {
    Store(nullptr, nullptr, std::move(relic));
    _onClickRelic = std::move(onClick);
    SetItemData();
    ShowCostRows(false, false, true);
    SetLevelUpData(buttonType);
    SetAmplifyingPrice();
}

void EquipmentDescPanel::SetCarvingData(std::shared_ptr<Rune> rune, ButtonType buttonType, RuneAction onClick) {
    Store(nullptr, std::move(rune), nullptr);
    _onClick = std::move(onClick);
    SetItemData();
    ShowCostRows(false, false, false);
    SetLevelUpData(buttonType);
    // Fills the same price icon and text that the amplify mode uses, this time with money instead
    // of scrolls.
    SetCarvingPrice();
}

void EquipmentDescPanel::ShowCostRows(bool levelUp, bool relicNotice, bool amplifyNotice) {
    SetActive(_grLevelUp, levelUp);
    // The two cost groups exclude each other here: a level-up row means no common price row, and
    // the reverse.
    SetActive(_grCommonPrice, !levelUp);
    SetActive(_grRelicNotice, relicNotice);
    SetActive(_grAmplifyNotice, amplifyNotice);
}

// Each kind has its own overload of the helper. At most one branch runs after a fill, because
// Store leaves the other two kinds null.
void EquipmentDescPanel::SetLevelUpButtonState() {
    UI::QvButton* button = _levelUpButton.Get();
    if (!button) return;
    if (_equipment) EnhanceHelper::SetLevelUpButton(*button, *_equipment);
    if (_rune) EnhanceHelper::SetLevelUpButton(*button, *_rune);
    if (_relic) EnhanceHelper::SetLevelUpButton(*button, *_relic);
}

void EquipmentDescPanel::SetItemData() {
    const Shown shown = Current();
    // This guard also protects SetGrade and SetSubStats, which read the item without a check of
    // their own.
    if (!shown.item) return;
    if (Common::ItemSlotElement* slot = _slotElement.Get()) {
        if (_equipment) slot->SetData(_equipment, nullptr, false);
        if (_rune) slot->SetRuneData(_rune, nullptr, true, false);
        if (_relic) slot->SetRelicData(_relic, nullptr, true, false);
        slot->SetSelected(false);
    }
    SetGrade(shown.item->Grade());
    SetSubStats();
}

void EquipmentDescPanel::SetGrade(::Grade grade) {
    const platform::Color color = ItemTypeHelper::ToGradeColor(grade);
    if (_GradeImage) _GradeImage->SetColor(color);
    if (_GradeFrameImage) _GradeFrameImage->SetColor(color);
    if (_GradeText) {
        _GradeText->SetText(ItemTypeHelper::GetLocale(grade));
        _GradeText->SetColor(color);
    }
}

void EquipmentDescPanel::SetSubStats() {
    const Shown shown = Current();
    // The grade gives the number of open rows. If it is 2, rows 0 and 1 are passed as open and the
    // later ones as not open.
    const uint8_t open = ItemTypeHelper::OpenSubStat(shown.item->Grade());
    // Gives null past the end of the list, so data with more entries than the template has rows is
    // cut short instead of read out of bounds.
    const auto row = [this](size_t i) { return i < _subStats.size() ? _subStats[i].Get() : nullptr; };
    if (_rune) {
        // A rune shows as many rows as it has sub-stats.
        for (size_t i = 0; i < _subStats.size(); ++i) SetActive(_subStats[i], i < _rune->SubStatIds.size());
        const auto& table = StaticData::StoreTables().SubStatInfo;
        for (size_t i = 0; i < _rune->SubStatIds.size(); ++i) {
            Common::GradeOptionElement* element = row(i);
            const StaticData::SubStatInfo* subStat = StaticData::NeededRow(table, _rune->SubStatIds[i]);
            if (!element || !subStat) continue;
            element->SetData(subStat->Stat, i < open);
            // A rune row takes its icon from the sub-stat's own grade, while parts and relics use
            // a fixed icon for each position.
            element->SetIcon(subStat->Grade);
        }
        return;
    }
    // An earlier rune fill may have hidden some rows, so all of them are switched on again.
    for (const auto& subStat : _subStats) SetActive(subStat, true);
    const std::vector<StaticData::GradeOptInfo>* options = nullptr;
    if (_equipment && _equipment->Info()) options = &_equipment->Info()->OptionInfo;
    if (_relic && _relic->Info()) options = &_relic->Info()->OptionInfo;
    if (options) {
        for (size_t i = 0; i < options->size(); ++i) {
            if (Common::GradeOptionElement* element = row(i)) element->SetData((*options)[i], i < open);
        }
    }
    for (size_t i = 0; i < kSubStatRows; ++i) {
        if (Common::GradeOptionElement* element = row(i)) element->SetIcon(kOptionRowGrades[i]);
    }
}

// Chooses the design row by the item's current level and grade, so the result can change after a
// level-up. Callers must handle null, which comes back without an item or its design record.
const StaticData::MainStatInfo* EquipmentDescPanel::MainStat() const {
    const Shown shown = Current();
    if (!shown.item || !shown.info) return nullptr;
    return EquipmentHelper::GetMainStatInfo(*shown.info, shown.item->Level, shown.item->Grade());
}

float EquipmentDescPanel::MainValue(int32_t amp) const {
    const StaticData::MainStatInfo* stat = MainStat();
    const Model::DB::GearItem* item = Current().item;
    if (!stat || !item) return 0;
    // The level gain is added before the amplification factor is applied. A base of 10 with 2 for
    // each level gives 20 at level 5; a factor of 1.1 makes that 22. amp is a parameter so that a
    // preview can ask for a value the item does not have yet.
    return (stat->Stat.Value + stat->LevelValue * static_cast<float>(item->Level)) * EquipmentHelper::GetAmpValue(amp);
}

// At level 5 of 20 this gives "Lv.5 / 20"; the preview gives "Lv.6 / 20" with only the 6 in green.
void EquipmentDescPanel::SetLevelText(bool nextLevel) {
    const Model::DB::GearItem* item = Current().item;
    if (!_level || !item) return;
    const std::string level = std::to_string(nextLevel ? item->Level + 1 : item->Level);
    _level->SetText("Lv." + (nextLevel ? ToGreenColorString(level) : level) + " / " + std::to_string(item->MaxLevel()));
}

void EquipmentDescPanel::SetMainStat(float nextValue) {
    const StaticData::MainStatInfo* stat = MainStat();
    const Model::DB::GearItem* item = Current().item;
    if (!_mainStat || !stat || !item) return;
    // Works on a clone, because the value is overwritten next and the shared design row must keep
    // its own.
    StatusDelta delta = stat->Stat.Clone();
    delta.Value = MainValue(item->Amp);
    // nextValue is the gain to preview; the fills and the cancel button pass 0 for none.
    _mainStat->SetData(delta, nextValue);
}

// Brings the card back to its unconfirmed state for the stored item, whatever preview was open
// before. Every fill runs it, so refilling after an action also closes the confirmation.
void EquipmentDescPanel::SetLevelUpData(ButtonType buttonType) {
    const Shown shown = Current();
    if (!shown.item) return;
    const Model::DB::GearItem& item = *shown.item;
    const float maxLevel = static_cast<float>(item.MaxLevel());
    SetLevelText(false);
    if (_name && shown.info) _name->SetLocale(shown.info->Name());
    if (const StaticData::MainStatInfo* stat = MainStat()) {
        const float base = stat->Stat.GetUIValue();
        const float step = stat->LevelValue;
        const float level = static_cast<float>(item.Level);
        // Both stat sliders span level 0 to the maximum level. With base 10, step 2 and 20 levels
        // the range is 10 to 50; at level 5 the current slider stands at 20 and the next one at
        // 22. Amplification plays no part in these values.
        SetSlider(_curStatSlider.Get(), base, base + step * maxLevel, base + step * level);
        SetSlider(_nextStatSlider.Get(), base, base + step * maxLevel, base + step * (level + 1));
    }
    // The preview slider already has its value but stays hidden, so OnClick_LevelUp only needs to
    // show it.
    SetActive(_nextStatSlider, false);
    SetSlider(_curAmpSlider.Get(), 0, kMaxAmp, static_cast<float>(item.Amp));
    SetActive(_nextAmpSlider, false);
    SetMainStat(0);
    SetButtonVisibility(buttonType);
    SetActive(_grConfirmBt, false);
    SetActive(_grButton, true);
    SetLevelUpCost();
    // Done after the texts and visible groups have changed, so the layout is measured with the new
    // content. Prices set by the amplify and carving fills come later.
    if (_rectTrans) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*_rectTrans);
}

void EquipmentDescPanel::SetButtonVisibility(ButtonType buttonType) {
    SetActive(_equipButton, buttonType == ButtonType::Equip);
    // The equip mode offers level-up as well, so one fill can show two buttons. None matches no
    // test and hides all four.
    SetActive(_levelUpButton, buttonType == ButtonType::Equip || buttonType == ButtonType::LevelUp);
    SetActive(_carvingButton, buttonType == ButtonType::Carving);
    SetActive(_amplifyingButton, buttonType == ButtonType::Amplifying);
}

void EquipmentDescPanel::SetLevelUpCost() {
    const Shown shown = Current();
    EnhanceHelper::LevelUpCondition condition;
    const std::string scrollId = shown.info ? shown.info->ScrollId() : std::string();
    // Called for the amounts it writes into condition; the returned verdict is not used here. The
    // item needs no check because SetLevelUpData has already made it.
    EnhanceHelper::LevelUpCondition::IsLevelupAble(shown.item->Level, shown.item->MaxLevel(), scrollId, condition);
    SetCost(_goldText.Get(), condition.Gold, condition.NeedGold);
    if (_scrollImage) _scrollImage->SetSprite(UI::Constant::GetMaterialSprite(scrollId));
    SetCost(_scrollText.Get(), condition.ScrollCount, condition.NeedScrollCount);
}

void EquipmentDescPanel::SetAmplifyingPrice() {
    const Shown shown = Current();
    if (!shown.item || !shown.info) return;
    const int32_t amp = shown.item->Amp;
    const std::string scrollId = shown.info->AmpScrollId();
    if (_amplifyingButton) EnhanceHelper::SetAmplifyingButton(*_amplifyingButton, amp, scrollId);
    // Read after the helper has set up the button. The price colour and the confirm button copy
    // this state instead of comparing counts again.
    const bool enabled = _amplifyingButton && _amplifyingButton->Enabled();
    // Looked up by the current amplification, not the next one. Without a row the needed count
    // shows as 0 and the probability text is left as it was.
    const auto* row = StaticData::FindRow(StaticData::StoreTables().EquipmentAmplifyingInfo, amp);
    if (_priceIconImage) _priceIconImage->SetSprite(UI::Constant::GetMaterialSprite(scrollId));
    if (_priceText) {
        _priceText->SetText(ToMoneyString(HeldCount(scrollId)) + "/" + ToMoneyString(row ? row->ScrollCount : 0));
        _priceText->SetColor(enabled ? platform::Color::White() : kShortColor);
    }
    if (_amplifyingConfirmButton) _amplifyingConfirmButton->SetEnable(enabled);
    if (_amplifyingProbability && row) {
        const std::vector<LocaleArg> args{LocaleArg(FormatProbability(row->Probability))};
        _amplifyingProbability->SetText(CodeLocaleManager::GetValue(CodeLocale::Service_UI_Common_Success_Probability, args));
    }
}

void EquipmentDescPanel::SetCarvingPrice() {
    if (!_rune) return;
    if (_carvingButton) EnhanceHelper::SetCarvingButton(*_carvingButton, *_rune);
    // The cost depends on the rune's grade alone, and the result names both the currency and the
    // amount.
    const auto [moneyType, amount] = StaticData::RuneInfo::GetCarvingInfo(_rune->Grade());
    if (_priceIconImage) _priceIconImage->SetSprite(UI::Constant::LoadNonItemImage(MoneyTypeHelper::GetNonItemType(moneyType)));
    const auto money = MyInfo::GetMoney(moneyType);
    // A currency the player has no record of counts as 0 owned.
    SetCost(_priceText.Get(), money ? money->Value() : 0, amount);
}

// Has to follow a fill, since each fill shows the button group and one cost row again. Passing
// false turns on both cost rows, and the next fill narrows them to one.
void EquipmentDescPanel::HideButton(bool value) {
    SetActive(_grCommonPrice, !value);
    SetActive(_grLevelUp, !value);
    SetActive(_grButton, !value);
    SetActive(_grConfirmBt, false);
}

void EquipmentDescPanel::SetMainValueColor(platform::Color color, bool includeLevel) {
    // Remembered even if no widget is present, so MainValueColor() reports what the caller asked
    // for.
    mainValueColor_ = color;
    if (_mainStat) _mainStat->SetValueColor(color);
    if (_mainStatBG) {
        // The backdrop keeps its own alpha, so the value stays readable on it.
        _mainStatBG->Owner().SetActive(true);
        _mainStatBG->SetColor(color.WithAlpha(_mainStatBG->GetColor().a));
    }
    // White stands for the normal state: the animated object is shown only for another colour,
    // while the backdrop is shown for any.
    if (_mainStatAni) _mainStatAni->Owner().SetActive(!UI::ColorConstant::CompareColors(color, platform::Color::White()));
    if (includeLevel && _level) _level->SetColor(color);
}

void EquipmentDescPanel::Play(std::string_view state) {
    // Without an animator the call does nothing. The state names passed in must match those in the
    // animator.
    if (_animator) _animator->Play(state, 0);
}

void EquipmentDescPanel::PlayLevelUpAni() { Play("LevelUp"); }
void EquipmentDescPanel::PlayAmplifyingAni() { Play("Amplifying"); }
void EquipmentDescPanel::PlayCarvingAni() { Play("Carving"); }
void EquipmentDescPanel::PlayAmplifyingResultAni(bool isSuccess) { Play(isSuccess ? "Amplifying_Success" : "Amplifying_Fail"); }

// The confirm group is shared by both actions, so exactly one of its two confirm buttons is made
// visible each time.
void EquipmentDescPanel::ShowConfirm(bool levelUp) {
    SetActive(_grButton, false);
    SetActive(_grConfirmBt, true);
    SetActive(_levelUpConfirmButton, levelUp);
    SetActive(_amplifyingConfirmButton, !levelUp);
}

void EquipmentDescPanel::OnClick_LevelUp() {
    const StaticData::MainStatInfo* stat = MainStat();
    if (!Current().item) return;
    ShowConfirm(true);
    SetActive(_nextStatSlider, true);
    SetLevelText(true);
    // Previews the gain of one level; without a main stat the preview is 0.
    SetMainStat(stat ? stat->LevelValue : 0);
}

void EquipmentDescPanel::OnClick_Amplifying() {
    const Model::DB::GearItem* item = Current().item;
    if (!item) return;
    ShowConfirm(false);
    // Unlike the stat preview, this slider gets its value at the click, one step above the current
    // amplification: 7 previews 8 on the scale up to kMaxAmp.
    SetSlider(_nextAmpSlider.Get(), 0, kMaxAmp, static_cast<float>(item->Amp + 1));
    SetActive(_nextAmpSlider, true);
    // The gain is the difference between two full values, because amplification multiplies. If the
    // factor went from 1.0 to 1.1, a value of 20 would preview a gain of 2.
    SetMainStat(MainValue(item->Amp + 1) - MainValue(item->Amp));
}

// Clears the previews of both actions without asking which was open. It calls no callback, so the
// screen is not told.
void EquipmentDescPanel::OnClick_Cancel() {
    SetActive(_grButton, true);
    SetActive(_grConfirmBt, false);
    SetLevelText(false);
    SetMainStat(0);
    SetActive(_nextStatSlider, false);
    SetActive(_nextAmpSlider, false);
}

void EquipmentDescPanel::Call(bool second, bool fallBackToFirst) {
    const auto pick = [&](const auto& first, const auto& other) -> const auto& {
        // Asking for the second action gives the second if it is set. If it is empty,
        // fallBackToFirst decides between the first action and none. Both are references, so no
        // function object is copied.
        return second && (other || !fallBackToFirst) ? other : first;
    };
    if (_equipment) {
        if (const auto& action = pick(_onClickEquipment, _onClickEquipment2)) action(_equipment);
    } else if (_rune) {
        if (const auto& action = pick(_onClick, _onClick2)) action(_rune);
    } else if (_relic) {
        if (const auto& action = pick(_onClickRelic, _onClickRelic2)) action(_relic);
    }
}

void EquipmentDescPanel::OnClick_Equip() { Call(false, false); }
// A screen that supplied a single callback still gets the level-up through the fallback. One that
// supplied two gets equip on the first and level-up on the second.
void EquipmentDescPanel::OnClick_ConfirmLevelUp() { Call(true, true); }
void EquipmentDescPanel::OnClick_ConfirmAmplifying() { Call(false, false); }

void EquipmentDescPanel::OnClick_Carving() {
    // Carving has no confirmation step in the card: the click goes straight to the rune callback.
    // Other kinds are ignored.
    if (_rune && _onClick) _onClick(_rune);
}

}  // namespace QARVO::Lobby::Equipments
