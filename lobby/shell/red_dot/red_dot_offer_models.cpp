// The badges of what the player can claim or buy for free: shop offers, passes, the growth fund,
// the idle patrol, quests and event missions.
#include <cmath>
#include <string>

#include "app/game_manager.h"
#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/patrol_info.h"
#include "data/static_data/product_info.h"
#include "data/static_data/season_pass_tables.h"
#include "data/store/static_info.h"
#include "lobby/shell/red_dot/red_dot_helpers.h"
#include "lobby/shell/red_dot/red_dot_models.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/format/format.h"
#include "player/db/season_pass.h"
#include "player/db/time_reward.h"
#include "player/monthly_pass/monthly_fee_helper.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::RedDot {
namespace {

using QARVO::StaticData::ProductInfo;

// The products the rule accepts.
template <class Rule>
int32_t CountProducts(const Rule& counts) {
    // Without a product table the count is 0, so the badges built on it stay dark instead of
    // failing.
    const auto& table = StaticInfo::Instance().ProductInfo;
    if (!table) return 0;
    int32_t count = 0;
    for (const ProductInfo& product : table->GetList()) {
        if (counts(product)) ++count;
    }
    return count;
}

// The gate shared by the shop, exchange and package badges: until this tutorial step is done they
// stay at 0, whatever is on offer.
bool ShopOpened() { return TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenShop, "ContentsOpenShop_End"); }

// A tab adds up two separate counts for the same event id, so 2 from the first and 1 from the
// second show as 3.
int32_t EventTabCount(const std::string& eventId) {
    return EventAchievemenRedDotHelper::GetMissionRewardRedDotCount(eventId) + EventAchievemenRedDotHelper::GetMissionRedDotCount(eventId);
}

// Builds the event id from the enum name and the step: step 1 gives "AchievementStack_1". Renaming
// the enum member would change the ids looked up.
std::string StackEventId(int step) { return platform::Format("{0}_{1}", platform::EnumToString(EventType::AchievementStack), step); }

}  // namespace

// The count is cleared before the tutorial check, so an early return leaves the badge dark rather
// than showing the count of an earlier refresh. The other gated models here follow the same order.
void SummonRedDotModel::Refresh() {
    RedDotCount = 0;
    if (!TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenSummon, "ContentsOpenSummon_End")) return;
    RedDotCount = CountProducts([](const ProductInfo& product) {
        return product.ShopCategory == ShopCategoryType::Box && product.Payment == PaymentType::Ads && product.CanBuy();
    });
}

void ShopRedDotModel::Refresh() {
    RedDotCount = 0;
    if (!ShopOpened()) return;
    RedDotCount = CountProducts([](const ProductInfo& product) {
        // Both payment kinds count here, while the summon and package badges accept Ads alone. The
        // parentheses matter: without them CanBuy() would bind only to the Free case.
        return product.ShopCategory == ShopCategoryType::Free &&
               (product.Payment == PaymentType::Ads || product.Payment == PaymentType::Free) && product.CanBuy();
    });
}

// Exchange offers are tested with CanExchange(), not with the CanBuy() the other product badges
// use.
void ShopExchangeRedDotModel::Refresh() {
    RedDotCount = 0;
    if (!ShopOpened()) return;
    RedDotCount = CountProducts(
        [](const ProductInfo& product) { return product.ShopCategory == ShopCategoryType::Exchange_CharacterSoul && product.CanExchange(); });
}

void PackageRedDotModel::Refresh() {
    RedDotCount = 0;
    if (!ShopOpened()) return;
    RedDotCount = CountProducts([](const ProductInfo& product) {
        return product.Payment == PaymentType::Ads && product.CanBuy() &&
               (product.ShopCategory == ShopCategoryType::WeeklyPackage || product.ShopCategory == ShopCategoryType::MonthlyPackage);
    });
}

void MonthlyFeeRedDotModel::Refresh() {
    RedDotCount = 0;
    if (!TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenBM)) return;
    const auto& table = StaticInfo::Instance().MonthlyFeeInfos;
    if (!table) return;
    const ServerTime& clock = GameManager::Instance().ServerTime();
    // Before sign-in the clock has not been set: nothing is due, and the day before it does not exist.
    if (clock.Utc < platform::DateTime::MinValue + platform::TimeSpan::FromDays(1)) return;
    // Adds one per tier that is due, so two due tiers give a count of 2.
    for (const auto& tier : table->GetList()) {
        if (MonthlyFeeHelper::CanEverydayReward(tier, clock)) ++RedDotCount;
    }
}

void PatrolRedDotModel::Refresh() {
    RedDotCount = 0;
    if (!TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenPatrol, "ContentsOpenPatrol_End")) return;
    // Without a patrol record there is no start time to measure from, and the badge stays dark.
    const auto record = PatrolInfo::GetPatrolTimeReward();
    if (!record) return;
    const platform::TimeSpan elapsed = GameManager::Instance().ServerTime().Utc - record->RewardTime;
    // Only whole minutes count: 9.8 elapsed minutes ask for the reward of 9.
    const auto minutes = static_cast<int32_t>(std::trunc(elapsed.TotalMinutes()));
    // The badge is a plain yes or no: any non-empty reward gives 1, however large it is.
    RedDotCount = PatrolInfo::GetPatrolReward(minutes).IsEmpty() ? 0 : 1;
}

void GrowthFoundPage1RedDotModel::Refresh() { RedDotCount = GrowthFoundRedDotHelper::GetRedDotCount(1); }

void DailyMissionRedDotModel::Refresh() { RedDotCount = MissionRedDotHelper::GetMissionRedDotCount(MissionType::DailyQuest); }
void WeeklyMissionRedDotModel::Refresh() { RedDotCount = MissionRedDotHelper::GetMissionRedDotCount(MissionType::WeeklyQeust); }
void AchievementMissionRedDotModel::Refresh() { RedDotCount = MissionRedDotHelper::GetMissionRedDotCount(MissionType::Achievement); }

void SeasonPassRedDotModel::Refresh() {
    RedDotCount = 0;
    // The season is chosen by server time; between seasons there is none and the count stays 0.
    const auto* season = QARVO::StaticData::SeasonPassInfo::GetCurrentSeasonPass(GameManager::Instance().ServerTime());
    if (!season) return;
    const auto* stored = MyInfo::SeasonPasses().Find(season->Id);
    const QARVO::Model::DB::SeasonPass fresh(season->Id);
    // Find may return null, and the entry it points to may itself be empty, so both are tested
    // before the double dereference. In either case a new record for this season stands in. It is
    // a local bound by reference, so it must outlive the loop below.
    const QARVO::Model::DB::SeasonPass& record = stored && *stored ? **stored : fresh;
    for (const auto& [level, row] : season->SeasonPassReward()) {
        // A row out of reach is skipped rather than ending the loop, so the result does not depend
        // on the rows being sorted by points. With 250 points, rows asking 100 and 200 are checked
        // and one asking 300 is not.
        if (!row || row->PassPoint > record.PassPoint) continue;
        // Each level is asked about twice, once per value of the flag, and either one not yet
        // received lights the badge. The first hit settles it, so the count is 0 or 1, never the
        // number of open rewards.
        if (!record.IsReceived(false, row->Level()) || !record.IsReceived(true, row->Level())) {
            RedDotCount = 1;
            return;
        }
    }
}

// This tab uses the bare enum name as its event id; the four stack tabs below add their step
// number.
void EventAchievemenQtuestTabRedDotModel::Refresh() { RedDotCount = EventTabCount(platform::EnumToString(EventType::AchievementQuest)); }
void EventAchievemenStack_1_TabRedDotModel::Refresh() { RedDotCount = EventTabCount(StackEventId(1)); }
void EventAchievemenStack_2_TabRedDotModel::Refresh() { RedDotCount = EventTabCount(StackEventId(2)); }
void EventAchievemenStack_3_TabRedDotModel::Refresh() { RedDotCount = EventTabCount(StackEventId(3)); }
void EventAchievemenStack_4_TabRedDotModel::Refresh() { RedDotCount = EventTabCount(StackEventId(4)); }

}  // namespace QARVO::Lobby::RedDot
