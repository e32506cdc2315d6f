/*
 * Assembles the badge tree and keeps its roots alive in a static list, while the manager holds
 * only plain pointers to the nodes. For each root the children are added first and Init runs last,
 * which registers, counts and displays that subtree. Afterwards the combine helper gets a callback
 * that leads its two badges back to the manager.
 */
#include "lobby/shell/red_dot/red_dot_factory.h"

#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/red_dot/red_dot_models.h"
#include "player/combine/combine_helper.h"

namespace QARVO::Lobby::RedDot {
namespace {

template <class TRoot>
TRoot& NewRoot(std::vector<std::unique_ptr<AbstractRedDotModel>>& roots) {
    // The list owns the root on the heap, so the returned reference stays valid when later roots
    // make the vector grow.
    roots.push_back(std::make_unique<TRoot>(nullptr));
    return static_cast<TRoot&>(*roots.back());
}

}  // namespace

void RedDotFactory::InitModels() {
    // A second run would build a second tree and register its nodes over the first ones.
    if (IsInited) return;
    NewRoot<CharacterRedDotModel>(roots).Init();
    NewRoot<SummonRedDotModel>(roots).Init();
    {
        auto& shop = NewRoot<ShopRedDotModel>(roots);
        shop.Add<ShopExchangeRedDotModel>();
        shop.Add<PackageRedDotModel>();
        // Init walks the children present at this moment. One added afterwards would be neither
        // registered nor counted, so each Add has to come before it.
        shop.Init();
    }
    NewRoot<MonthlyFeeRedDotModel>(roots).Init();
    NewRoot<PartyRedDotModel>(roots).Init();
    NewRoot<PatrolRedDotModel>(roots).Init();
    {
        auto& growth = NewRoot<GrowthFoundRedDotModel>(roots);
        growth.Add<GrowthFoundPage1RedDotModel>();
        growth.Init();
    }
    {
        auto& quest = NewRoot<MissionRedDotModel>(roots);
        quest.Add<DailyMissionRedDotModel>();
        quest.Add<WeeklyMissionRedDotModel>();
        quest.Add<AchievementMissionRedDotModel>();
        quest.Init();
    }
    NewRoot<SeasonPassRedDotModel>(roots).Init();
    {
        auto& bag = NewRoot<BagRedDotModel>(roots);
        bag.Add<CombinePartsButtonRedDotModel>();
        bag.Add<CombineRuneButtonRedDotModel>();
        bag.Init();
    }
    {
        auto& map = NewRoot<MapRedDotModel>(roots);
        map.Add<DungeonRedDotModel>();
        map.Add<RiftRedDotModel>();
        map.Add<SanctuaryRedDotModel>();
        // Add returns the new child, which lets these two nodes hang below the challenge node
        // instead of directly below the map.
        auto& challenge = map.Add<ChallengeRedDotModel>();
        challenge.Add<ChallengeInfinityRedDotModel>();
        challenge.Add<ChallengeRaidRedDotModel>();
        map.Init();
    }
    {
        auto& event = NewRoot<EventRedDotModel>(roots);
        event.Add<EventAchievemenQtuestTabRedDotModel>();
        event.Add<EventAchievemenStack_1_TabRedDotModel>();
        event.Add<EventAchievemenStack_2_TabRedDotModel>();
        event.Add<EventAchievemenStack_3_TabRedDotModel>();
        event.Add<EventAchievemenStack_4_TabRedDotModel>();
        event.Init();
    }
    NewRoot<MailRedDotModel>(roots).Init();
    // The combine tables ask for their buttons' badges after each rebuild.
    EnhanceHelper::CombineHelper::SetBadgeRefresh([](EnhanceHelper::CombineHelper::Badge badge) {
        RedDotManager::Instance().RefreshModel(badge == EnhanceHelper::CombineHelper::Badge::CombinePartsButton
                                                   ? RedDotType::CombinePartsButton
                                                   : RedDotType::CombineRuneButton);
    });
    IsInited = true;
}

}  // namespace QARVO::Lobby::RedDot
