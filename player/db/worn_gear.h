#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/collections/insertion_ordered_map.h"

// Files a worn piece by serial in its wearer's map of `worn`, making that map when the wearer has
// none yet.
template <class TGear>
void SetWornPiece(InsertionOrderedMap<std::string, std::shared_ptr<InsertionOrderedMap<int64_t, std::shared_ptr<TGear>>>>& worn,
                  const std::shared_ptr<TGear>& piece) {
    auto& wearer = worn.GetOrAdd(piece->EquippedCharacterId);
    if (!wearer) wearer = std::make_shared<InsertionOrderedMap<int64_t, std::shared_ptr<TGear>>>();
    wearer->Set(piece->Serial, piece);
}
