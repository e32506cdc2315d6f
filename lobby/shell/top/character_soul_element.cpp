/*
 * Picks a character, finds the rank-up row that names its stone, and shows that stone's icon and
 * the count held. Refresh pins a character; without a pin the choice is made anew on each SetData,
 * so a changed party shows up at the next refresh. A reward goes through the same SetData, with no
 * flying icons.
 */
#include "lobby/shell/top/character_soul_element.h"

#include <utility>

#include "data/static_data/account_character_tables.h"
#include "data/static_data/store_tables.h"
#include "foundation/extensions/number_text.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/my_info/my_info.h"
#include "services/character/character_service.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::MainView::Top {

void CharacterSoulElement::Refresh(std::shared_ptr<QARVO::Model::DB::Character> character) {
    // A null character removes the pin, and the choice falls back to the party.
    _character = std::move(character);
    SetData(false);
}

// Tries the pinned character, the first filled party slot, then the default character if it is
// owned; null when none of these exists.
std::shared_ptr<QARVO::Model::DB::Character> CharacterSoulElement::ShownCharacter() const {
    if (_character) return _character;
    for (const auto& member : MyInfo::EquippedCharacters().Values()) {
        if (member) return member;
    }
    const std::string starter(Server::Service::CharacterService::DEFAULT_CHARACTER);
    const auto* owned = MyInfo::Characters().Find(starter);
    return owned ? *owned : nullptr;
}

void CharacterSoulElement::SetData(bool /*login*/) {
    isFlying_ = false;
    const std::shared_ptr<QARVO::Model::DB::Character> character = ShownCharacter();
    if (!character) return;
    // The stones of the next rank-up for an owned character; an unowned one shows its unlock's.
    const bool owned = MyInfo::Characters().Find(character->Id) != nullptr;
    // An owned character of rank 2 looks up row 3, an unowned one of rank 2 looks up row 2.
    const auto* row = StaticData::FindRow(StaticData::StoreTables().CharacterRankUpInfo, owned ? character->Rank + 1 : character->Rank);
    // Without a row the previous icon, id and count stay on display.
    if (!row) return;
    soulId_ = row->MaterialId + character->Id;
    if (platform::Image* icon = _icon.Get()) icon->SetSprite(::UI::Constant::GetItemIconSprite(soulId_));
    const auto* held = MyInfo::Consumes().Find(soulId_);
    const int64_t count = held && *held ? (*held)->Count : 0;
    currentValue_ = count;
    if (QvText* value = _value.Get()) value->SetText(count > 0 ? Extensions::ToCommaString(count) : std::string("0"));
}

void CharacterSoulElement::RefreshValue(const StaticData::RewardInfo* /*rewardInfo*/, bool /*useIncomeGold*/) { SetData(false); }

// Empty because RefreshValue starts no flight here, so there is no landing to react to.
void CharacterSoulElement::OnFlyingComplete(int64_t /*before*/, int64_t /*after*/) {}

std::string CharacterSoulElement::ValueText() const {
    const QvText* value = _value.Get();
    return value ? value->GetText() : std::string();
}

}  // namespace QARVO::Lobby::MainView::Top
