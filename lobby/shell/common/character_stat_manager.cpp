/*
 * Builds, caches and compares battle power by character id, and plays the floating difference.
 * Reads go through GetStatDps, which builds on a miss, while SetStatDps replaces the entry
 * regardless. UpdateBattlePower measures a change and leaves a pending flag, a direction and an
 * amount, which the next Update turns into a running sequence. The end of that sequence hides the
 * view and, if no new show is pending, the owner too.
 */
#include "lobby/shell/common/character_stat_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/core/components/status_component.h"
#include "battle/core/stats/status_helper.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::Common {

using QARVO::Model::DB::Character;

CharacterStatManager::Builder& CharacterStatManager::StatBuilder() {
    static Builder builder = [](StatusComponent& status, const Character& character) {
        // A character without a design record has nothing to build from; it shows as 0 rather than
        // failing the whole screen.
        const CharacterData* info = character.Info();
        if (!info) return 0.0f;
        return StatusHelper::InitStatusComponent(status, character.Id, character.Level, character.Rank, *info);
    };
    // Returned by reference, so assigning to it replaces the builder for later builds; entries
    // already cached keep their values.
    return builder;
}

void CharacterStatManager::Init() {
    SingletonForComponent<CharacterStatManager>::Init();
    SetViewShown(false);
    RefreshAll();
}

void CharacterStatManager::RefreshAll() {
    for (const auto& character : MyInfo::Characters().Values()) {
        if (character) SetStatDps(*character);
    }
}

const CharacterStatManager::StatDps& CharacterStatManager::SetStatDps(const Character& character) {
    // A fresh set per build: a holder of the previous Stat keeps the old values instead of seeing
    // them change.
    auto status = std::make_shared<StatusComponent>();
    const float dps = StatBuilder()(*status, character);
    _characterStatDps.Set(character.Id, StatDps(std::move(status), dps));
    return *_characterStatDps.Find(character.Id);
}

const CharacterStatManager::StatDps& CharacterStatManager::GetStatDps(const Character& character) {
    if (const StatDps* cached = _characterStatDps.Find(character.Id)) return *cached;
    return SetStatDps(character);
}

float CharacterStatManager::GetDps(const Character* character) {
    if (!character) return 0;
    return GetStatDps(*character).Dps;
}

std::shared_ptr<StatusComponent> CharacterStatManager::GetStat(const Character& character) { return GetStatDps(character).Stat; }

std::optional<std::pair<std::string, float>> CharacterStatManager::GetBestDps() const {
    std::optional<std::pair<std::string, float>> best;
    for (const auto& [id, entry] : _characterStatDps) {
        if (!best || entry.Dps > best->second) best.emplace(id, entry.Dps);
    }
    return best;
}

void CharacterStatManager::UpdateBattlePower(const std::string& characterId, bool isShow) {
    float oldTotal = 0;
    float newTotal = 0;
    bool seen = false;
    for (const auto& character : MyInfo::EquippedCharacters().Values()) {
        if (!character) continue;
        // The old value must be read before SetStatDps overwrites the entry. Cached 1000 and 500,
        // rebuilt as 1200 and 450, give 1650 - 1500 = 150 up. A character not cached yet is built
        // from its present state for both totals.
        oldTotal += GetDps(character.get());
        newTotal += SetStatDps(*character).Dps;
        if (!seen) seen = character->Id == characterId;
    }
    // A character outside the party is rebuilt too, so its cached entry is current, but it takes
    // no part in the totals.
    if (!seen && !characterId.empty()) {
        if (const auto* owned = MyInfo::Characters().Find(characterId); owned && *owned) SetStatDps(**owned);
    }
    const float delta = newTotal - oldTotal;
    _isUp = delta >= 0;
    _dpsDeltaAbs = std::fabs(delta);
    Owner().SetActive(true);
    // Fractions don't count: 1.9 truncates to 1 and is not shown, 2.0 is.
    _showView = isShow && std::trunc(_dpsDeltaAbs) > static_cast<float>(kShownDeltaFloor - 1);
}

void CharacterStatManager::Hide() {
    // A pending show keeps the owner on, so a change that arrives while the last float is ending
    // still gets its turn.
    if (!_showView) Owner().SetActive(false);
}

void CharacterStatManager::SetViewShown(bool shown) {
    if (BattlePowerView* view = _battlePowerView.Get()) view->Owner().SetActive(shown);
}

void CharacterStatManager::Update() {
    if (!_showView) return;
    if (_sequence) _sequence->Kill(false);
    _sequence.reset();
    SetViewShown(true);
    if (BattlePowerView* view = _battlePowerView.Get()) {
        platform::Sequence sequence = view->SetData(_isUp, _dpsDeltaAbs);
        // The callback holds a Ref and checks it, since the manager may be gone when the sequence
        // ends.
        platform::Ref<CharacterStatManager> self(*this);
        sequence.OnComplete([self] {
            CharacterStatManager* manager = self.Get();
            if (!manager) return;
            manager->SetViewShown(false);
            manager->_sequence.reset();
            manager->Hide();
        });
        _sequence = sequence;
        _showView = false;
        return;
    }
    // With no view to play, the flag is cleared first, because Hide does nothing while it is set.
    _showView = false;
    Hide();
}

}  // namespace QARVO::Lobby::Common
