/*
 * Turns dates into week-long season numbers, keeps one score entry per account under the season's
 * collection, and builds leaderboards from those entries. Writes go through a TabulonBatch:
 * AddSetRankingBatch only queues, so it can share a caller's batch, while SetRanking opens and
 * commits one of its own. Reads go through the shared documents, and EntryOf turns what cannot be
 * read as an entry into null. A leaderboard then joins each entry with the profile of the account
 * its own token names.
 */
#include "services/social/tabulon_ranking.h"

#include <optional>
#include <string>
#include <utility>

#include "cloud/model_from_document.h"
#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "foundation/cipher/aes_encryption.h"
#include "platform/datetime/time_span.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/query.h"
#include "player/db/document_fields.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::Ranking;
using Model::DB::RankingModel;

constexpr int64_t kTicksPerWeek = 7 * platform::TimeSpan::TicksPerDay;

// Only DocDbError becomes null, so one malformed document costs a leaderboard one row and not the
// whole query; other exceptions still reach the caller.
std::shared_ptr<Ranking> EntryOf(const platform::Document& document) {
    try {
        return ModelFromDocument<Ranking>(document);
    } catch (const platform::DocDbError&) {
        return nullptr;
    }
}

uint64_t ValueOf(const Ranking& entry, RankingType type) {
    switch (type) {
        case RankingType::ChallengeRaidScore: return entry.ChallengeRaidScore;
        case RankingType::ChallengeInfinityScore: return entry.ChallengeInfinityScore;
        case RankingType::BattlePower: return entry.BattlePower;
    }
    // A type outside the three cases counts as non-zero, so GetRankingModels does not drop its
    // entries as empty scores.
    return 1;
}

}  // namespace

int32_t TabulonRanking::SeasonOf(platform::DateTime start, platform::DateTime targetDate) {
    // Counts Sunday as 0: a Wednesday start (3) gives (8 - 3) % 7 = 5 days, and a Monday start (1)
    // gives 0, so it is its own first Monday.
    const int daysToMonday = (8 - static_cast<int>(start.DayOfWeek())) % 7;
    const platform::DateTime firstMonday = start.AddDays(daysToMonday);
    // Integer division drops the part week: 10 days after the first Monday is 10 / 7 = 1, which
    // makes season 2.
    const int64_t weeks = (targetDate.Ticks() - firstMonday.Ticks()) / kTicksPerWeek;
    return static_cast<int32_t>(weeks + 1);
}

platform::Task<int32_t> TabulonRanking::GetSeasonNumber(platform::DateTime targetDate) const {
    platform::Task<std::optional<platform::Document>> read = documents_.Get(settings_);
    const auto settings = co_await read;
    platform::DateTime start = platform::DateTime::MinValue;
    if (settings) {
        const auto field = settings->fields.find("StartDate");
        // The type is checked before AsTimestamp. A missing document, a missing field or another
        // type leaves the start at MinValue, and the seasons are then counted from there.
        if (field != settings->fields.end() && field->second.Type() == platform::ValueType::Timestamp) {
            start = Model::DB::document_detail::ToDateTime(field->second.AsTimestamp());
        }
    }
    co_return SeasonOf(start, targetDate);
}

platform::CollectionPath TabulonRanking::SeasonCollection(int32_t season) const {
    return rankings_.Document("Season").Collection(std::to_string(season));
}

bool TabulonRanking::AddSetRankingBatch(TabulonBatch& batch, int32_t season, const Ranking& model) const {
    const int64_t oid = model.OidAccount();
    // Returns before anything is queued, so a refused entry leaves the caller's batch as it was.
    if (oid == -1) return false;
    // Every field of the entry is written, so the merge replaces the whole document.
    batch.QueueMerge(SeasonCollection(season).Document(std::to_string(oid)), Model::DB::ToDocumentFields(model));
    return true;
}

platform::Task<bool> TabulonRanking::SetRanking(int32_t season, std::shared_ptr<Ranking> model) const {
    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    // The null test must come first, because the model is dereferenced for the next call. On
    // either refusal the batch is dropped without a commit.
    if (!model || !AddSetRankingBatch(batch, season, *model)) co_return false;
    platform::Task<bool> commit = tabulon.CommitBatch(&batch);
    co_return co_await commit;
}

platform::Task<std::shared_ptr<Ranking>> TabulonRanking::GetRanking(int32_t season, int64_t oidAccount) const {
    platform::Task<std::optional<platform::Document>> read = documents_.Get(SeasonCollection(season).Document(std::to_string(oidAccount)));
    const auto document = co_await read;
    // A missing entry and one that EntryOf cannot read both come back as null.
    if (!document) co_return nullptr;
    co_return EntryOf(*document);
}

platform::Task<TabulonRanking::Models> TabulonRanking::GetRankingModels(int32_t season, RankingType rankingType, size_t count) const {
    // The enumerator's name is the field sorted by, so it has to match the name the entry is
    // stored under. The limit applies before the filters below, so fewer than `count` models may
    // come back.
    const auto query = platform::Query(SeasonCollection(season))
                           .OrderBy(platform::EnumToString(rankingType), platform::SortDirection::Descending)
                           .Limit(count);
    platform::Task<std::vector<platform::Document>> read = documents_.Query(query);
    const auto documents = co_await read;
    Models models;
    for (const auto& document : documents) {
        const auto entry = EntryOf(document);
        if (!entry) continue;
        const int64_t oid = entry->OidAccount();
        if (oid == -1) continue;
        // Profiles are read one after another, which keeps the query's descending order in the
        // result.
        platform::Task<std::shared_ptr<Model::DB::Friend>> profileRead = profiles_.GetFriend(oid);
        const auto profile = co_await profileRead;
        if (!profile || ValueOf(*entry, rankingType) == 0 || profile->Characters.empty()) continue;
        auto model = std::make_shared<RankingModel>();
        model->UserModel = ::UserModel(*profile);
        model->ChallengeRaidScore = entry->ChallengeRaidScore;
        model->ChallengeInfinityScore = entry->ChallengeInfinityScore;
        model->BattlePower = entry->BattlePower;
        // Comes after the assignment of UserModel, which would otherwise replace the equipment set
        // here.
        model->UserModel.SetEquipment(profile->EquippedEquipments, profile->EquippedRunes, profile->EquippedRelics);
        models.push_back(std::move(model));
    }
    co_return models;
}

}  // namespace QARVO::Server::Service
