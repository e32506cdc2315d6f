/*
 * Turns the player document types into an ordered list of collection names, and that list into one
 * subcollection path per name under an account. A new kind needs its header here and its type in
 * the list within DBModelTypeNames; CollectionsUnder then picks it up.
 */
#include "cloud/db_model_types.h"

#include "player/db/attendance.h"
#include "player/db/book.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/equipment.h"
#include "player/db/game_event.h"
#include "player/db/growth_found.h"
#include "player/db/issue_serial.h"
#include "player/db/mail.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/db/my_friend.h"
#include "player/db/progress.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/db/season_pass.h"
#include "player/db/shop_history.h"
#include "player/db/time_reward.h"
#include "player/db/tutorial.h"
#include "player/db/user_log.h"

namespace QARVO::Server {
namespace {

template <class... TModel>
std::vector<std::string_view> NamesOf() {
    return {TModel::ModelName...};
}

}  // namespace

const std::vector<std::string_view>& DBModelTypeNames() {
    using namespace Model::DB;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string_view> names =
        NamesOf<Attendance, Book, Character, Consume, Equipment, Rune, Relic, GameEvent, IssueSerial, Mail, MapClear,
                Money, Progress, SeasonPass, ShopHistory, TimeReward, GrowthFound, Tutorial, UserLog, MyFriend>();
    return names;
}

ModelCollections CollectionsUnder(const platform::DocumentPath& account) {
    ModelCollections collections;
    // The map sorts by name, so walking it gives GameEvent right after Equipment, where the list
    // has Rune.
    for (std::string_view name : DBModelTypeNames())
        collections.insert_or_assign(std::string(name), account.Collection(std::string(name)));
    return collections;
}

}  // namespace QARVO::Server
