#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/buffs/buff_context.h"
#include "battle/abilities/buffs/buff_key.h"
#include "battle/abilities/buffs/ibuff.h"
#include "battle/core/components/icomponent.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/pool/ipoolable.h"

class ActorEntity;

// The buffs an entity holds, by buff serial in the order they came, with the stack and conflict
// questions asked by buff key. Pooled by its component manager, which binds its context when an
// entity takes it.
//
// A held buff is registered in the world's entity registry under its serial; taking it out detaches
// it (OnDetach) and unregisters it. Buffs may attach and detach others from their callbacks, so the
// walks here go over snapshots.
class BuffComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    using BuffTable = InsertionOrderedMap<int32_t, std::shared_ptr<IBuff>>;

    // Stores the context and hands it to every held buff still registered; the others are dropped
    // without being detached.
    void InitContext(const QARVO::Play::GSystem::BuffContext& context);
    const QARVO::Play::GSystem::BuffContext& Context() const { return _context; }

    // Stores, registers, then attaches the buff; no buff is ignored. A serial already held is a
    // fault (std::logic_error).
    void AddBuff(int32_t serial, const QARVO::Play::GSystem::BuffContext& context, ActorEntity* caster, const BuffKey& key,
                 std::shared_ptr<IBuff> buff);
    // Empties `output`, then lists the held buffs of the key in table order.
    void GetBuffs(const BuffKey& key, std::vector<std::shared_ptr<IBuff>>& output) const;
    void Reset(const BuffKey& key, int32_t casterSerial);
    void Remove(const BuffKey& key);
    // Whether the buff was held.
    bool Remove(int32_t buffSerial);
    // Out of the table, detached, forgotten by the buff system's holder lists, unregistered.
    void RemoveBuff(const std::shared_ptr<IBuff>& buff);
    // Detaches and unregisters every held buff; the buff system's holder lists are not told.
    void RemoveAll();
    // Updates a snapshot of the held buffs, then takes out those that ended. A buff taken out by an
    // earlier one's update is not updated; buffs added during the walk wait for the next update.
    void Update(float deltaTime);

    // 0 when no buff record has the key's id.
    int32_t GetStackCount(const BuffKey& key) const;
    // False when no buff record has the key's id.
    bool IsMaxStackCount(const BuffKey& key) const;
    // False when no buff record has the id or a held buff blocks it.
    bool CanAttachBuff(const std::string& buffId) const;

    const BuffTable& Buffs() const { return _buffs; }

    void OnPrepare() override {}
    void OnReturn() override;

private:
    int32_t CountOf(const BuffKey& key) const;
    void Unregister(int32_t serial) const;

    BuffTable _buffs;
    QARVO::Play::GSystem::BuffContext _context;
};
