#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/task_handle.h"
#include "platform/datetime/date_time.h"
#include "platform/docdb/document_path.h"
#include "player/db/ranking.h"
#include "player/db/ranking_model.h"
#include "player/db/ranking_type.h"
#include "services/social/shared_documents.h"
#include "services/social/tabulon_friend.h"

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::Service {

// The weekly ranking seasons of one country partition: the season number counted from the
// settings' start date, and per season one entry per player under "Season"/{season}/{account}.
// Leaderboards join the entries with the players' public profiles.
class TabulonRanking {
public:
    using Models = std::vector<std::shared_ptr<Model::DB::RankingModel>>;

    TabulonRanking(SharedDocuments documents, platform::CollectionPath rankings, platform::DocumentPath settings, TabulonFriend profiles)
        : documents_(std::move(documents)), rankings_(std::move(rankings)), settings_(std::move(settings)), profiles_(std::move(profiles)) {}

    // The season holding `targetDate`: whole weeks since the first Monday on or after the start
    // date (at its time of day), plus 1.
    static int32_t SeasonOf(platform::DateTime start, platform::DateTime targetDate);

    platform::Task<int32_t> GetSeasonNumber(platform::DateTime targetDate) const;
    platform::Task<bool> SetRanking(int32_t season, std::shared_ptr<Model::DB::Ranking> model) const;
    // Queues the entry's overwrite into `batch`; false when its token does not open.
    bool AddSetRankingBatch(TabulonBatch& batch, int32_t season, const Model::DB::Ranking& model) const;
    platform::Task<std::shared_ptr<Model::DB::Ranking>> GetRanking(int32_t season, int64_t oidAccount) const;
    // The top `count` entries by the type's value, descending; entries whose token does not open,
    // whose profile is missing or has no characters, or whose value is 0 are dropped, not replaced.
    platform::Task<Models> GetRankingModels(int32_t season, RankingType rankingType, size_t count) const;

private:
    platform::CollectionPath SeasonCollection(int32_t season) const;

    SharedDocuments documents_;
    platform::CollectionPath rankings_;
    platform::DocumentPath settings_;
    TabulonFriend profiles_;
};

}  // namespace QARVO::Server::Service
