#pragma once

#include <optional>
#include <string>

#include "player/db/ranking_type.h"

namespace QARVO::Lobby::Modes {

// The challenge scores of the player cache and how the challenge screens show them.
class ChallengeScores {
public:
    static constexpr const char* kTicketId = "mat_tk_challenge";
    static constexpr int kTicketTopUp = 2;

    static std::optional<uint64_t> Best(RankingType type);
    static std::optional<uint64_t> Total(RankingType type);
    // The score with digit grouping, "-" without a record.
    static std::string Text(const std::optional<uint64_t>& score);
    static int32_t Tickets();
    // The stage of a mode ("Infinity" or "Raid") in this week's variant.
    static std::string StageId(const std::string& mode);
};

}  // namespace QARVO::Lobby::Modes
