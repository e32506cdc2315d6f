/*
 * Recounts each badge's own number from the player's cached data. Each Refresh stores its result
 * in RedDotCount and touches no view; the tree and the manager turn the counts into lit badges
 * afterwards. Some counts are real quantities, such as tickets or unread mail, while the combine
 * buttons use 1 or 0. Several are held at zero until a tutorial step opens the feature.
 */
#include "lobby/shell/red_dot/red_dot_models.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/store/static_info.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "player/combine/combine_helper.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/mail.h"
#include "player/db/progress.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::RedDot {
namespace {

constexpr std::string_view kSoulPrefix = "Character_";

bool SubTutorialCompleted(SubTutorialType type) {
    return std::find(MyInfo::CompletedSubTutorials().begin(), MyInfo::CompletedSubTutorials().end(), type) !=
           MyInfo::CompletedSubTutorials().end();
}

// Whether the consumable is the soul of a character the player lacks or can rank up.
bool IsWantedSoul(const QARVO::Model::DB::Consume& consume) {
    const auto* table = StaticInfo::Instance().MaterialInfo.get();
    const QARVO::StaticData::MaterialInfo* material = table ? (*table)[consume.Id] : nullptr;
    if (!material || material->Param.find(kSoulPrefix) == std::string::npos || material->Param.size() < kSoulPrefix.size()) {
        return false;
    }
    // The rest of Param after the 10-character prefix is the character id, so Character_12 gives
    // 12.
    const std::string characterId = material->Param.substr(kSoulPrefix.size());
    const auto* owned = MyInfo::Characters().Find(characterId);
    // A character with no entry, or with a null one, counts as not owned, so its soul is wanted.
    return !owned || !*owned || (*owned)->CanRankUp(false);
}

// The reached and not yet rewarded steps of this week's challenge of the given map key pattern.
int32_t ClaimableChallengeSteps(const std::string& mapKeyPrefix) {
    const StaticInfo& info = StaticInfo::Instance();
    const auto* maps = info.MapDetailInfo.get();
    // The current group number completes the key: group 3 with the prefix Raid_ looks up Raid_3.
    const auto* map = maps ? (*maps)[mapKeyPrefix + std::to_string(MyInfo::ChallengeMapGroupNum())] : nullptr;
    if (!map) return 0;
    const auto* rows = info.RaidQuestInfos().Find(map->GroupType);
    if (!rows || rows->empty() || !rows->front()) return 0;
    // The first row supplies the progress key for all the steps, so the rows of a group are
    // measured against one shared counter.
    const auto* progress = MyInfo::Progresses().Find(rows->front()->GetProgressKey());
    if (!progress || !*progress) return 0;
    int32_t count = 0;
    for (const ::RaidQuestInfo* row : *rows) {
        // With steps at 5, 10 and 15, a rewarded mark of 5 and a value of 12, only step 10 counts:
        // 5 is already taken and 15 is not reached.
        if (row && row->Count > (*progress)->RewardedValue && row->Count <= (*progress)->Value) ++count;
    }
    return count;
}

}  // namespace

void ChallengeInfinityRedDotModel::Refresh() { RedDotCount = ClaimableChallengeSteps("Infinity_"); }
void ChallengeRaidRedDotModel::Refresh() { RedDotCount = ClaimableChallengeSteps("Raid_"); }

int32_t CountConsumes(std::initializer_list<const char*> ids) {
    int32_t sum = 0;
    for (const char* id : ids) {
        // Adds up the amounts held and not the kinds, so 2 of one id and 3 of another give 5. Ids
        // the player does not have add nothing.
        if (const auto* consume = MyInfo::Consumes().Find(id); consume && *consume) sum += (*consume)->Count;
    }
    return sum;
}

void CharacterRedDotModel::Refresh() {
    RedDotCount = 0;
    // Only equipped characters are looked at, so one outside the party that could rank up does not
    // light this badge.
    for (const auto& character : MyInfo::EquippedCharacters().Values()) {
        if (character && character->CanRankUp(false)) ++RedDotCount;
    }
}

void PartyRedDotModel::Refresh() {
    RedDotCount = 0;
    // The count is already zero here, so a locked party icon drops any earlier number.
    if (TutorialManager::LockState("ContentsOpenParty_IconOpen")) return;
    const auto seen =
        PlayerPrefsManager::Get<std::vector<std::string>>(PlayerPrefsKey::User::EquippedCharacterIds, std::vector<std::string>{});
    for (const auto& [id, character] : MyInfo::Characters()) {
        // Counts owned characters whose id is not in the stored list. With ids A, B and C owned
        // and only A stored, the count is 2; with an empty list each owned character counts.
        if (std::find(seen.begin(), seen.end(), id) == seen.end()) ++RedDotCount;
    }
}

void BagRedDotModel::Refresh() {
    if (!TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenEvent)) return;
    RedDotCount = 0;
    for (const auto& consume : MyInfo::Consumes().Values()) {
        if (consume && IsWantedSoul(*consume)) ++RedDotCount;
    }
}

void CombinePartsButtonRedDotModel::Refresh() {
    // Cleared before the tutorial test so that the early return leaves 0 and not the previous
    // result.
    RedDotCount = 0;
    if (!TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenEvent)) return;
    RedDotCount = EnhanceHelper::CombineHelper::CanPartsCombineAll() ? 1 : 0;
}

void CombineRuneButtonRedDotModel::Refresh() {
    RedDotCount = 0;
    if (!TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenEvent)) return;
    RedDotCount = EnhanceHelper::CombineHelper::CanRuneCombineAll() ? 1 : 0;
}

void DungeonRedDotModel::Refresh() {
    RedDotCount = CountConsumes({"mat_tk_dungeon_1", "mat_tk_dungeon_2", "mat_tk_dungeon_3", "mat_tk_dungeon_4", "mat_tk_dungeon_5"});
}

void RiftRedDotModel::Refresh() {
    RedDotCount = 0;
    // Tickets held before the rift opens are not counted, so they cannot light a badge for a
    // closed place.
    if (!SubTutorialCompleted(SubTutorialType::RiftOpen)) return;
    RedDotCount = CountConsumes({"mat_tk_rift_1", "mat_tk_rift_2", "mat_tk_rift_3"});
}

void SanctuaryRedDotModel::Refresh() {
    RedDotCount = 0;
    if (!SubTutorialCompleted(SubTutorialType::SanctuaryOpen)) return;
    RedDotCount = CountConsumes({"mat_tk_sanctuary"});
}

// This is the node's own share, the tickets. Its children count claimable steps separately, and
// either is enough to light the badge.
void ChallengeRedDotModel::Refresh() { RedDotCount = CountConsumes({"mat_tk_challenge"}); }

void MailRedDotModel::Refresh() {
    RedDotCount = 0;
    for (const auto& mail : MyInfo::Mails().Values()) {
        // Mail counts until it is marked Received.
        if (mail && !mail->Received) ++RedDotCount;
    }
}

// Places that only gather their children's badges.
void GrowthFoundRedDotModel::Refresh() { RedDotCount = 0; }
void MissionRedDotModel::Refresh() { RedDotCount = 0; }
void MapRedDotModel::Refresh() { RedDotCount = 0; }
void EventRedDotModel::Refresh() { RedDotCount = 0; }

}  // namespace QARVO::Lobby::RedDot
