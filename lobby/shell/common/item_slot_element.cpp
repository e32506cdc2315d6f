/*
 * Fills one list slot with a gear piece, a currency or a consumable, and routes its click to the
 * action stored for that kind. For gear, SetParts, SetRune or SetRelic records the kind, keeps the
 * piece and flattens it into a GearLook, which SetEquipmentData draws. Currency and consumables
 * share SetConsumeBase, which clears the gear decorations before picture, size and badge are set.
 * Order matters: the unlock flag is set before the drawing that reads it, and the add mark, which
 * reads the empty flag, comes after. Awake hooks the button once; later fills just swap the stored
 * action.
 */
#include "lobby/shell/common/item_slot_element.h"

#include "data/static_data/equipment_info.h"
#include "data/static_data/item_tables.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "foundation/extensions/number_text.h"
#include "platform/scene/set_active.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "player/growth/enhance_helper.h"
#include "player/helpers/money_type_helper.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Common {
namespace {

// The first piece the character wears in `slot`, in the loadout's order; none when it wears none.
template <class TGear>
std::shared_ptr<TGear> WornIn(const MyInfo::WornByCharacter<TGear>& loadout, const std::string& characterId, uint8_t slot) {
    const auto* worn = loadout.Find(characterId);
    // Two misses are possible: no entry for the character, or an entry that holds a null loadout.
    // Both count as wearing nothing.
    if (!worn || !*worn) return nullptr;
    for (const auto& piece : (*worn)->Values()) {
        // Null entries are skipped, so a loadout may hold gaps.
        if (piece && piece->EquippedSlot == slot) return piece;
    }
    return nullptr;
}

// Whether the next level of the piece is affordable now, read with its design record's scroll.
template <class TGear>
bool CanLevelUp(const TGear& piece) {
    const auto* info = piece.Info();
    // The scroll id comes from the design record, so a piece without one is reported as not
    // affordable.
    if (!info) return false;
    EnhanceHelper::LevelUpCondition condition;
    // The yes or no is all that is used here; the condition object is dropped on return.
    return EnhanceHelper::LevelUpCondition::IsLevelupAble(piece.Level, piece.MaxLevel(), info->ScrollId(), condition);
}

}  // namespace

void ItemSlotElement::Awake() {
    if (platform::Image* icon = _equipmentImage.Get()) {
        // Remembers the icon size laid out in the scene before a currency or consumable fill
        // changes it; SetEquipmentData restores it later.
        if (auto* rect = icon->Owner().GetComponent<platform::RectTransform>()) _originSize = rect->SizeDelta();
    }
    // The listener reads the stored action at click time, so refilling a slot never adds a second
    // listener.
    if (auto* button = GetComponent<platform::Button>()) button->onClick.AddListener([this] { OnClick_Element(); });
}

void ItemSlotElement::SetIcon(SpritePtr sprite) {
    platform::Image* icon = _equipmentImage.Get();
    if (!icon) return;
    // A picture the atlas lacks leaves the place blank rather than a white square.
    icon->SetEnabled(sprite != nullptr);
    // Comes last because the move leaves the local pointer null, and the enabled test above still
    // needs it.
    icon->SetSprite(std::move(sprite));
}

void ItemSlotElement::SetIconSize(platform::Vector2 size) {
    platform::Image* icon = _equipmentImage.Get();
    if (auto* rect = icon ? icon->Owner().GetComponent<platform::RectTransform>() : nullptr) rect->SetSizeDelta(size);
}

void ItemSlotElement::SetGearKind(bool isRune, bool isRelic, bool isUnlock) {
    _isRune = isRune;
    _isRelic = isRelic;
    // Drops the currency or consumable kind left by an earlier fill; without this a reused slot
    // would carry two kinds at once.
    _isModel = false;
    _isUnlock = isUnlock;
}

void ItemSlotElement::SetData(std::shared_ptr<Equipment> parts, PartsAction onClick, bool showUsing) {
    _onClick = std::move(onClick);
    SetParts(std::move(parts), true, showUsing);
    // The add mark belongs to the worn-gear places, so a plain list fill turns it off even when
    // the slot is empty.
    SetActive(_addImage, false);
    SetSelected(false);
}

void ItemSlotElement::SetRuneData(std::shared_ptr<Rune> rune, RuneAction onClick, bool isUnlock, bool showUsing) {
    _onClickRune = std::move(onClick);
    SetRune(std::move(rune), isUnlock, showUsing);
    SetActive(_addImage, false);
    SetSelected(false);
}

void ItemSlotElement::SetRelicData(std::shared_ptr<Relic> relic, RelicAction onClick, bool isUnlock, bool showUsing) {
    _onClickRelic = std::move(onClick);
    SetRelic(std::move(relic), isUnlock, showUsing);
    SetActive(_addImage, false);
    SetSelected(false);
}

void ItemSlotElement::SetEquippedPartsData(EquipmentSlotType slotType, const QARVO::Model::DB::Character& character,
                                           const MyInfo::WornByCharacter<Equipment>& equippedEquipmentSlots, PartsAction onClick,
                                           bool showUsing, bool showRedDot) {
    _equipmentSlotType = slotType;
    _onClick = std::move(onClick);
    // The slot type is compared as its number with the piece's EquippedSlot, so the enum values
    // must match the stored slot numbers.
    auto parts = WornIn(equippedEquipmentSlots, character.Id, static_cast<uint8_t>(slotType));
    // Passes a copy of the pointer, because the badge test below still needs the piece after the
    // slot has taken its own share.
    SetParts(parts, true, showUsing);
    // Reads the flags SetParts has just written, so it must follow that call. Worn places are
    // filled as unlocked, which leaves emptiness to decide.
    SetActive(_addImage, _isEmpty && _isUnlock);
    // The null test stands first because CanLevelUp dereferences the piece; asking for no badge
    // also skips the affordability check.
    ActiveRedDot(parts && showRedDot && CanLevelUp(*parts));
}

void ItemSlotElement::SetEquippedRuneData(RuneSlotType slotType, const QARVO::Model::DB::Character& character,
                                          const MyInfo::WornByCharacter<Rune>& equippedRuneSlots, RuneAction onClick, bool showUsing,
                                          bool showRedDot) {
    _slotType = slotType;
    _onClickRune = std::move(onClick);
    auto rune = WornIn(equippedRuneSlots, character.Id, static_cast<uint8_t>(slotType));
    SetRune(rune, true, showUsing);
    SetActive(_addImage, _isEmpty && _isUnlock);
    // As with parts, an empty place gets its badge switched off here, which clears one left by the
    // previous character.
    ActiveRedDot(rune && showRedDot && CanLevelUp(*rune));
}

void ItemSlotElement::SetEquippedRelicData(RuneSlotType slotType, const QARVO::Model::DB::Character& character,
                                           const MyInfo::WornByCharacter<Relic>& equippedRelicSlots, RelicAction onClick,
                                           bool showUsing, bool showRedDot) {
    _slotType = slotType;
    _onClickRelic = std::move(onClick);
    auto relic = WornIn(equippedRelicSlots, character.Id, static_cast<uint8_t>(slotType));
    SetRelic(relic, true, showUsing);
    SetActive(_addImage, _isEmpty && _isUnlock);
    ActiveRedDot(relic && showRedDot && CanLevelUp(*relic));
}

namespace {

// The look of a gear piece, or of an empty gear place of a kind whose empty level is `emptyLevel`.
struct GearLook {
    // The defaults describe an empty place: base grade, no amplification and no wearer. LookOf
    // returns them unchanged, apart from the level, when there is no piece.
    bool isEmpty = true;
    std::string id;
    std::string commonId;
    bool isSRank = false;
    ::Grade grade = ::Grade::Common;
    int32_t level = 0;
    int32_t amp = 0;
    bool isEquipped = false;
    std::string equippedCharacterId;
};

template <class TGear>
GearLook LookOf(const TGear* piece, int32_t emptyLevel) {
    GearLook look;
    look.level = emptyLevel;
    if (!piece) return look;
    const auto* info = piece->Info();
    look.isEmpty = false;
    look.id = piece->Id;
    // A missing design record leaves this empty, and SetEquipmentData then looks the picture up by
    // the piece's own id.
    look.commonId = info ? info->CommonId : std::string();
    look.isSRank = info && info->Is_SRankItem();
    look.grade = piece->Grade();
    look.level = piece->Level;
    look.amp = piece->Amp;
    look.isEquipped = piece->IsEquipped();
    look.equippedCharacterId = piece->EquippedCharacterId;
    return look;
}

}  // namespace

void ItemSlotElement::SetParts(std::shared_ptr<Equipment> parts, bool isUnlock, bool showUsing) {
    SetGearKind(false, false, isUnlock);
    _equipment = std::move(parts);
    // An empty part place reports level 1, while empty runes and relics report 0. Neither draws a
    // label, since labels start at level 2.
    const GearLook look = LookOf(_equipment.get(), 1);
    SetEquipmentData(look.isEmpty, look.id, look.commonId, look.isSRank, look.grade, look.level, look.amp, look.isEquipped, showUsing,
                     look.equippedCharacterId);
    // Chooses the picture of the mark; whether it shows was settled by SetEquipmentData from the
    // S-rank flag.
    if (platform::Image* mark = _sIcon.Get()) mark->SetSprite(::UI::Constant::GetCommonSprite("Icon_S"));
}

void ItemSlotElement::SetRune(std::shared_ptr<Rune> rune, bool isUnlock, bool showUsing) {
    SetGearKind(true, false, isUnlock);
    _rune = std::move(rune);
    const GearLook look = LookOf(_rune.get(), 0);
    SetEquipmentData(look.isEmpty, look.id, look.commonId, look.isSRank, look.grade, look.level, look.amp, look.isEquipped, showUsing,
                     look.equippedCharacterId);
    if (platform::Image* mark = _sIcon.Get()) mark->SetSprite(::UI::Constant::GetCommonSprite("Icon_S"));
}

void ItemSlotElement::SetRelic(std::shared_ptr<Relic> relic, bool isUnlock, bool showUsing) {
    SetGearKind(false, true, isUnlock);
    _relic = std::move(relic);
    const GearLook look = LookOf(_relic.get(), 0);
    SetEquipmentData(look.isEmpty, look.id, look.commonId, look.isSRank, look.grade, look.level, look.amp, look.isEquipped, showUsing,
                     look.equippedCharacterId);
    // Relics reuse the same mark object with another picture, so each gear fill has to set the
    // sprite again in case the slot held another kind before.
    if (platform::Image* mark = _sIcon.Get()) mark->SetSprite(::UI::Constant::GetCommonSprite("Icon_R"));
}

void ItemSlotElement::SetEquipmentData(bool isEmpty, const std::string& id, const std::string& commonId, bool isSRank, ::Grade grade,
                                       int32_t level, int32_t amp, bool isEquipped, bool showUsing,
                                       const std::string& equippedCharacterId) {
    _isEmpty = isEmpty;
    SetActive(_equipmentPanel, !isEmpty);
    SetActive(_emptyPanel, isEmpty);
    SetActive(_sIcon, isSRank);
    // An S-rank mark alone is not enough for the shine: the empty test keeps it off when a caller
    // passes plain values for an empty place.
    SetActive(_shineFx, isSRank && !isEmpty);
    // Only S-rank gear is looked up by its real grade; the rest use the Common picture and show
    // their grade through the frame colour below.
    SetIcon(::UI::Constant::GetEquipmentSprite(commonId.empty() ? id : commonId, isSRank ? grade : ::Grade::Common));
    if (platform::Image* frame = _gradeImage.Get()) frame->SetColor(ItemTypeHelper::ToGradeColor(grade));
    // Levels 0 and 1 give a blank label; level 2 reads "+2" and level 12 reads "+12".
    if (QvText* text = _level.Get()) text->SetText(level < 2 ? std::string() : "+" + std::to_string(level));
    if (RankElement* stars = _rankElement.Get()) stars->SetData(ItemTypeHelper::ToRank(grade), 0);
    SetActive(_using, isEquipped && showUsing);
    if (platform::Image* portrait = _usingCharacter.Get()) portrait->SetSprite(::UI::Constant::GetCharacterSmallSprite(equippedCharacterId));
    // Uses the flag stored by SetGearKind, not an argument, so the kind must be set before this
    // runs.
    SetActive(_lockPanel, !_isUnlock);
    // Gear has no amount: with both numbers 0 the count stays hidden, wiping one left by a
    // currency or consumable.
    SetCount(0, 0, true);
    // A slot reused after a currency or consumable still has that kind's icon size, so the scene
    // size is put back.
    SetIconSize(_originSize);
    SetActive(_grAmplifying, amp > 0);
    if (platform::Text* text = _amplifyingText.Get()) UIExtensionMethod::WriteText(*text, std::to_string(amp));
}

void ItemSlotElement::SetMoneyData(std::shared_ptr<QARVO::Model::DB::Money> money, ModelAction onClickModel) {
    _isModel = true;
    // Clearing both gear flags matters because OnClick_Element tests them before the model flag.
    _isRune = _isRelic = false;
    _isUnlock = true;
    _model = money;
    _onClickModel = std::move(onClickModel);
    const NonItemType nonItemType = money ? MoneyTypeHelper::GetNonItemType(money->MoneyType()) : NonItemType::Undefined;
    // Null money becomes an undefined type with amount 0. The slot still counts as filled, but its
    // count is hidden.
    SetConsumeBase(ItemTypeHelper::GetGrade(nonItemType), money ? money->Value() : 0);
    SetIcon(::UI::Constant::LoadNonItemImage(nonItemType));
    // Must be set on each fill, since the icon may still have the gear or consumable size.
    SetIconSize(_moneyIconSize);
    ActiveRedDot(false);
    SetActive(_shineFx, false);
    SetActive(_sIcon, false);
}

bool ItemSlotElement::IsWantedSoul(const std::string& param) {
    if (param.empty() || param.find(kSoulParamPrefix) == std::string::npos || param.size() < kSoulParamPrefix.size()) return false;
    // Cuts the prefix by its length, so "Character_X1" looks up the character "X1".
    const auto* owned = MyInfo::Characters().Find(param.substr(kSoulParamPrefix.size()));
    // A character the player does not own makes the soul wanted; an owned one does so only while
    // it can rank up.
    return !owned || !*owned || (*owned)->CanRankUp(false);
}

void ItemSlotElement::SetConsume(std::shared_ptr<QARVO::Model::DB::Consume> consume, ModelAction onClickModel) {
    _isModel = true;
    _isRune = _isRelic = false;
    _isUnlock = true;
    _model = consume;
    _onClickModel = std::move(onClickModel);
    const auto* table = StaticInfo::Instance().MaterialInfo.get();
    // Stays null for a null consumable or an unloaded table, and the steps below each test it.
    const QARVO::StaticData::MaterialInfo* material = consume && table ? (*table)[consume->Id] : nullptr;
    // A consumable the design data lacks still shows, in the base grade and without a badge.
    SetConsumeBase(material ? material->Grade : ::Grade::Common, consume ? consume->Count : 0);
    const std::string id = consume ? consume->Id : std::string();
    // Every consumable is a material or a box; a soul's id also reads as a character's, which the
    // item-kind lookup would give no picture.
    SpritePtr picture = ::UI::Constant::GetItemIconSprite(id);
    // The general item lookup goes first, and the material lookup steps in when it finds nothing.
    SetIcon(picture ? std::move(picture) : ::UI::Constant::GetMaterialSprite(id));
    SetIconSize(_consumeIconSize);
    // A consumable with no design record has no parameter to test, so its badge goes off.
    ActiveRedDot(material && IsWantedSoul(material->Param));
    // The rank is read from the id itself: one with "_S_" anywhere inside gets both mark and
    // shine.
    const bool sRank = id.find("_S_") != std::string::npos;
    // Has to follow SetConsumeBase, which has just switched this mark off.
    SetActive(_sIcon, sRank);
    SetActive(_shineFx, sRank);
}

void ItemSlotElement::SetConsumeBase(::Grade grade, int64_t count) {
    _isEmpty = false;
    SetActive(_equipmentPanel, true);
    SetActive(_emptyPanel, false);
    SetActive(_sIcon, false);
    if (platform::Image* frame = _gradeImage.Get()) frame->SetColor(ItemTypeHelper::ToGradeColor(grade));
    if (QvText* text = _level.Get()) text->SetText(std::string());
    // Rank 0 clears the stars a gear piece may have left in a reused slot.
    if (RankElement* stars = _rankElement.Get()) stars->SetData(0, 0);
    SetActive(_using, false);
    SetActive(_lockPanel, false);
    SetActive(_grAmplifying, false);
    // Zero or negative amounts hide the count, so an exhausted consumable shows its picture alone.
    SetCount(count, 0, count > 0);
}

void ItemSlotElement::SetCount(int64_t min, int64_t max, bool showCount) {
    platform::Text* text = _count.Get();
    if (!text) return;
    // With max 0 a count shows from 1 upward. With min 0 and max 5 it shows as well, because 0 is
    // below 5.
    text->Owner().SetActive(showCount && (min > 0 || min < max));
    // Only min is written; max just helps decide visibility. The text is refreshed even while
    // hidden.
    UIExtensionMethod::WriteText(*text, Extensions::ToMoneyString(min));
}

void ItemSlotElement::SetCountText(const std::string& countText) {
    platform::Text* text = _count.Get();
    if (!text) return;
    text->Owner().SetActive(true);
    UIExtensionMethod::WriteText(*text, countText);
}

// Changes the look and the empty flag alone. Kind, unlock state, item and click action stay as the
// last fill left them.
void ItemSlotElement::SetEmpty(bool value) {
    _isEmpty = value;
    SetActive(_equipmentPanel, !value);
    SetActive(_emptyPanel, value);
    SetActive(_lockPanel, false);
    SetActive(_addImage, false);
    SetActive(_shineFx, false);
    SetActive(_sIcon, false);
    SetActive(_grAmplifying, false);
    ActiveRedDot(false);
}

void ItemSlotElement::SetSelected(bool value) { SetActive(_selected, value); }

void ItemSlotElement::ActiveRedDot(bool value) {
    if (auto* badge = _redDotView.Get()) badge->Active(value);
}

void ItemSlotElement::SetSize() { SetIconSize(_moneyIconSize); }

float ItemSlotElement::PlayUnlockEffect() {
    if (platform::Animator* animator = _unlockEffect.Get()) {
        // The animator is enabled before playing, so the scene may keep it disabled until the
        // unlock happens.
        animator->SetEnabled(true);
        animator->Play("Play");
    }
    return _unlockAnimationTime;
}

void ItemSlotElement::OnClick_Element() {
    // A locked place swallows the click whatever action it holds.
    if (!_isUnlock) return;
    if (_isRune) {
        // The piece may be null here: an unlocked empty place still reports its click, so gear
        // actions must accept a null pointer.
        if (_onClickRune) _onClickRune(_rune);
    } else if (_isRelic) {
        if (_onClickRelic) _onClickRelic(_relic);
    } else if (_isModel) {
        if (_onClickModel) _onClickModel(_model);
    } else if (_onClick) {
        _onClick(_equipment);
    }
}

std::string ItemSlotElement::LevelText() const {
    const QvText* text = _level.Get();
    return text ? text->GetText() : std::string();
}

std::string ItemSlotElement::ShownCount() const {
    const platform::Text* text = _count.Get();
    // Checks the object's own active flag, because SetCount writes text into a hidden count too.
    return text && text->Owner().ActiveSelf() ? text->GetText() : std::string();
}

bool ItemSlotElement::IsBadgeLit() const {
    const auto* badge = _redDotView.Get();
    return badge && badge->IsLit();
}

}  // namespace QARVO::Lobby::Common
