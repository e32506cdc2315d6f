/*
 * Reads challenge scores, tickets and the stage id from the player cache. Best and total differ
 * only in their progress key and share one lookup, which keeps a missing record distinct from a
 * score of 0.
 */
#include "lobby/screens/modes/challenge_scores.h"

#include "foundation/extensions/number_text.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"

namespace QARVO::Lobby::Modes {
namespace {

std::optional<uint64_t> ProgressOf(const std::string& key) {
    const auto* progress = MyInfo::Progresses().Find(key);
    // An entry can exist and still hold null, so both levels are tested.
    if (!progress || !*progress) return std::nullopt;
    return (*progress)->Value;
}

}  // namespace

std::optional<uint64_t> ChallengeScores::Best(RankingType type) { return ProgressOf(Server::ProgressKey::GetBestRankScoreKeys(type)); }

std::optional<uint64_t> ChallengeScores::Total(RankingType type) { return ProgressOf(Server::ProgressKey::GetTotalRankScoreKeys(type)); }

std::string ChallengeScores::Text(const std::optional<uint64_t>& score) { return score ? Extensions::ToCommaString(*score) : "-"; }

int32_t ChallengeScores::Tickets() {
    const auto* ticket = MyInfo::Consumes().Find(kTicketId);
    return ticket && *ticket ? (*ticket)->Count : 0;
}

// Mode "Raid" in group 2 gives "Raid_2".
std::string ChallengeScores::StageId(const std::string& mode) { return mode + "_" + std::to_string(MyInfo::ChallengeMapGroupNum()); }

}  // namespace QARVO::Lobby::Modes
