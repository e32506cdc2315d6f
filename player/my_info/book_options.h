#pragma once

#include "player/db/character.h"

// Adds the collection bonus that a loaded character has reached to MyInfo::BookOptions(): the option
// of its last collection row whose rank and rank cap the character has reached, when that option is
// a stat. A stat met again adds its display value and weight to the first entry.
void AddBookOption(const QARVO::Model::DB::Character& character);
