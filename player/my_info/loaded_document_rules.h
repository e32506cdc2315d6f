#pragma once

#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/gear_item.h"
#include "player/db/money.h"
#include "player/db/shop_history.h"

// Loaded documents come from outside: before the cache takes one in, values no rule can work with
// are brought into range in memory (nothing is written back). A party slot outside 1 to 3 means
// outside the party, a grade number that names no grade means Undefined, and counts, balances,
// levels and amplification steps are not negative.
void KeepInRange(QARVO::Model::DB::Character& character);
void KeepInRange(QARVO::Model::DB::GearItem& gear);
void KeepInRange(QARVO::Model::DB::Consume& consume);
void KeepInRange(QARVO::Model::DB::Money& money);
void KeepInRange(QARVO::Model::DB::ShopHistory& history);
