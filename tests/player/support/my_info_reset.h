/*
 * Puts the static members of MyInfo back to their starting values one by one: single documents are
 * reset, tables and strings emptied, numbers and enums set to their neutral value. A member added
 * to the cache needs a line here too, or its value carries over into the next test.
 */
#pragma once

#include "player/my_info/my_info.h"

// Empties the player cache between tests, as a fresh process would find it.
inline void ResetMyInfo() {
    MyInfo::Account.reset();
    MyInfo::IssueSerial.reset();
    MyInfo::Friend.reset();
    MyInfo::FriendModels.clear();
    MyInfo::Ranking.reset();
    MyInfo::RankingModels.Clear();
    MyInfo::LastSeasonRankingModels.Clear();
    MyInfo::Attendances.Clear();
    MyInfo::Monies.Clear();
    MyInfo::CharacterBooks.Clear();
    MyInfo::Characters.Clear();
    // The party and worn tables are emptied explicitly, not left to follow the owned tables.
    MyInfo::EquippedCharacters.Clear();
    MyInfo::Equipments.Clear();
    MyInfo::Runes.Clear();
    MyInfo::Relics.Clear();
    MyInfo::EquippedEquipmentSlots.Clear();
    MyInfo::EquippedRuneSlots.Clear();
    MyInfo::EquippedRelicSlots.Clear();
    MyInfo::Consumes.Clear();
    MyInfo::Mails.Clear();
    MyInfo::MapClears.Clear();
    MyInfo::Progresses.Clear();
    MyInfo::SeasonPasses.Clear();
    MyInfo::ShopHistories.Clear();
    MyInfo::TimeRewards.Clear();
    MyInfo::GrowthFounds.Clear();
    MyInfo::Tutorials.Clear();
    MyInfo::UserLog.reset();
    MyInfo::MyFriend.Clear();
    MyInfo::CompletedTutorials.clear();
    MyInfo::CompletedSubTutorials.clear();
    MyInfo::WeeklyRankingSeason = 0;
    // The left side is the cache's member, the right side the global enum of the same name.
    MyInfo::AutoPlayType = AutoPlayType::None;
    MyInfo::BookOptions.Clear();
    MyInfo::AuthOidAccount.clear();
    MyInfo::Auth.reset();
    MyInfo::DeviceId.clear();
    MyInfo::BattlePower = 0;
    MyInfo::SelectedMapId.clear();
    MyInfo::SelectedMapGroupIds.clear();
    MyInfo::LastPlayMapGroup = MapGroupType::Undefined;
}
