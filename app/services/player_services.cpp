/*
 * Builds the player's services around one shared clock and hands some of them to others, as
 * Account and InGame need. The profile and ranking readers take the document manager's pipeline
 * and collection references, which are dereferenced here and so must be set before construction.
 */
#include "app/services/player_services.h"

#include "cloud/tabulon_manager.h"
#include "cloud/tabulon_paths.h"
#include "services/social/shared_documents.h"
#include "services/social/tabulon_friend.h"
#include "services/social/tabulon_ranking.h"

namespace {

using namespace QARVO::Server;
using namespace QARVO::Server::Service;

TabulonFriend Profiles() {
    const TabulonManager& manager = TabulonManager::Instance();
    return TabulonFriend(SharedDocuments(manager.Pipeline()), *manager.FriendColRef);
}

TabulonRanking Rankings() {
    const TabulonManager& manager = TabulonManager::Instance();
    return TabulonRanking(SharedDocuments(manager.Pipeline()), *manager.RankingColRef,
                          TabulonPaths::SettingsDocument(manager.GetServerType()), Profiles());
}

}  // namespace

// Members are built in the order the header declares them, not in the order of this list. Account
// takes five of the services and InGame takes Ranking, so those must stay declared above their
// users.
PlayerServices::PlayerServices(const ServerTime& clock)
    : Mail(clock),
      UserLogs(clock),
      TimeRewards(clock),
      Friends(clock, Profiles()),
      Ranking(clock, Rankings()),
      Account(clock, Mail, UserLogs, Friends, Ranking, TimeRewards),
      Characters(clock),
      Stamina(clock),
      InGame(clock, Ranking),
      Missions(clock),
      Shop(clock),
      PassRewards(clock),
      Patrol(clock),
      Gacha(clock),
      StackPoints(clock) {}

// The pointers lead into this object and die with it. ServiceManager calls Init in this order, and
// a service left out here gets no Init from it.
std::vector<BaseService*> PlayerServices::All() {
    return {&Mail, &UserLogs, &TimeRewards, &Friends, &Ranking, &Account, &Characters,
            &Stamina, &InGame, &Missions, &Shop, &PassRewards, &Patrol, &Gacha, &StackPoints};
}
