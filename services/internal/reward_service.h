#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/product_info.h"
#include "data/static_data/random_reward_info.h"
#include "data/static_data/shop_sub_category_type.h"
#include "player/db/money.h"
#include "player/db/season_pass.h"
#include "player/drops/random_reward_simulator.h"
#include "player/goods/reward_info.h"
#include "player/db/log_and_progress.h"
#include "services/internal/reason_type.h"

class ServerTime;

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::InternalService {

// The one way goods reach the player. Inside a request it turns a design reward into a concrete
// bundle (rolling the random boxes, repeating it, opening box consumables), applies the bundle to
// the player cache, queues every changed document into the request's batch, counts the item gains
// in the request's LogAndProgress, and returns what was granted for the caller to show. Draws come
// from RewardDraws. Keeps no state; main thread only.
class RewardService {
public:
    using Bundle = std::shared_ptr<StaticData::RewardInfo>;

    // The first consumable of a first character-box purchase becomes one of these.
    static constexpr const char* kFirstCharacterBoxSoulStone = "mat_Epic_S_SoulStone_3";

    // `count` times the fixed reward's goods, its random boxes and one draw of `randomRewardInfo`,
    // merged, then granted; null when nothing came of it.
    static Bundle RewardRewardInfo(TabulonBatch& batch, const ServerTime& clock, const StaticData::FixedRewardInfo* fixedReward,
                                   const StaticData::RandomRewardInfo* randomRewardInfo, int32_t count, ReasonType reason,
                                   LogAndProgress& logAndProgress, bool isRewardMerge,
                                   ShopSubCategoryType shopSubCategory = ShopSubCategoryType::Undefined);
    // A ready bundle granted `count` times, merged.
    static Bundle RewardRewardInfo(TabulonBatch& batch, const ServerTime& clock, const StaticData::RewardInfo* rewardInfo,
                                   int32_t count, ReasonType reason, LogAndProgress& logAndProgress);
    static Bundle RewardShopProduct(TabulonBatch& batch, const ServerTime& clock, const StaticData::ProductInfo& productInfo,
                                    int32_t count, ReasonType reason, LogAndProgress& logAndProgress, bool isRewardMerge);

    // `count` draws from the random reward's item set at gear level `level`, granting nothing; null
    // for no table.
    static Bundle SimulateRandomReward(const StaticData::RandomRewardInfo* info, int32_t level, int32_t count, bool isRewardMerge);
    static Bundle SimulateRandomReward(platform::Random& random, const StaticData::RandomRewardInfo* info, int32_t level,
                                       int32_t count, bool isRewardMerge);
    // One row of the set drawn by weight; null for an unknown set and for a set whose weights
    // total nothing (the design-data check reports such a set).
    static const StaticData::RandomItemSetInfo* SimulateRandomItem(const std::string& randomItemSetid);
    static const StaticData::RandomItemSetInfo* SimulateRandomItem(platform::Random& random, const std::string& randomItemSetid);
    static std::shared_ptr<ItemModel> GetItemModel(const StaticData::RandomItemSetInfo& info, int32_t level);
    static ConsumeModel GetConsumeModel(const StaticData::RandomItemSetInfo& info, int32_t count);

    // Applies the bundle: account exp, items with new serials, consumables (boxes opened at once),
    // money and season points. Boxes leave the bundle and their contents join it.
    static void GiveReward(TabulonBatch& batch, const ServerTime& clock, const Bundle& rewardInfo, ReasonType reason,
                           LogAndProgress& logAndProgress);

    // Raises the account level while its exp covers the next one, granting each reached level's
    // reward; null, writing nothing, when no level is gained.
    static Bundle RewardAccountLevelUp(TabulonBatch& batch, const ServerTime& clock, LogAndProgress& logAndProgress);

    // The steps of GiveReward.
    static void GiveItemModels(TabulonBatch& batch, StaticData::RewardInfo& rewardInfo, LogAndProgress& logAndProgress);
    static Bundle GiveConsumeModels(TabulonBatch& batch, const ServerTime& clock, StaticData::RewardInfo& rewardInfo,
                                    ReasonType reason, LogAndProgress& logAndProgress);
    // The cached money record the amount went to, or null when it changed nothing.
    static std::shared_ptr<Model::DB::Money> GiveMoney(const MoneyModel& moneyModel, LogAndProgress& logAndProgress);
    // The running season's changed record; null when no season runs.
    static std::shared_ptr<Model::DB::SeasonPass> GiveSeasonPassPoint(const MoneyModel& moneyModel, const ServerTime& clock);
};

// The reward rules' draws as the drop rolls use them.
class RewardSimulator : public IRandomRewardSimulator {
public:
    std::shared_ptr<StaticData::RewardInfo> SimulateRandomReward(platform::Random& random, const StaticData::RandomRewardInfo* info,
                                                                 int32_t level, int32_t count, bool isRewardMerge) override {
        return RewardService::SimulateRandomReward(random, info, level, count, isRewardMerge);
    }
};

}  // namespace QARVO::Server::InternalService
