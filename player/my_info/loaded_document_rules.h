#pragma once

#include "player/db/attendance.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/gear_item.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/db/season_pass.h"
#include "player/db/shop_history.h"

// Loaded documents come from outside: before the cache takes one in, values no rule can work with
// are brought into range in memory (nothing is written back). A party slot outside 1 to 3 means
// outside the party, a grade number that names no grade means Undefined, counts, balances, levels,
// amplification steps, pass points and attendance days are not negative, and a stage's star count
// lies within 0 to 3.
void KeepInRange(QARVO::Model::DB::Character& character);
void KeepInRange(QARVO::Model::DB::GearItem& gear);
void KeepInRange(QARVO::Model::DB::Consume& consume);
void KeepInRange(QARVO::Model::DB::Money& money);
void KeepInRange(QARVO::Model::DB::ShopHistory& history);
void KeepInRange(QARVO::Model::DB::MapClear& clear);
void KeepInRange(QARVO::Model::DB::SeasonPass& pass);
void KeepInRange(QARVO::Model::DB::Attendance& attendance);
