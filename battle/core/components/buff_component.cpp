/*
 * Holds an entity's buffs by serial and takes them from registration and attach through updates to
 * detach and unregistration. A buff's own callbacks may change the table, so the update and
 * removal loops walk a copy or a table moved aside. Single removals and expiry meet in RemoveBuff,
 * which also informs the buff system. Stack limits and conflicts are judged from the held buffs
 * together with the design record.
 */
#include "battle/core/components/buff_component.h"

#include <stdexcept>
#include <utility>

#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "data/battle_records/buffs/buff_data.h"
#include "data/battle_records/common/needed_record.h"

namespace {

const BuffInfo* Record(const std::string& buffId) {
    const BuffData* data = BattleRecords::Needed::Buff(buffId);
    return data ? data->BuffInfo.get() : nullptr;
}

}  // namespace

void BuffComponent::InitContext(const QARVO::Play::GSystem::BuffContext& context) {
    _context = context;
    QARVO::Play::GSystem::EntitySystem* entities = context.Cache ? context.Cache->EntitySystem() : nullptr;
    std::vector<int32_t> dropped;
    for (const auto& [serial, buff] : _buffs) {
        // A buff stays only while the entity system maps its serial to this very object.
        // Otherwise, or with no cache at all, it is dropped without OnDetach; the serials are
        // gathered first so the table does not change while it is walked.
        if (entities && entities->Get(serial) == buff.get()) {
            buff->InitContext(context);
        } else {
            dropped.push_back(serial);
        }
    }
    for (int32_t serial : dropped) _buffs.Remove(serial);
}

void BuffComponent::AddBuff(int32_t serial, const QARVO::Play::GSystem::BuffContext& context, ActorEntity* /*caster*/,
                            const BuffKey& /*key*/, std::shared_ptr<IBuff> buff) {
    if (!buff) return;
    // Thrown before anything is stored, registered or attached, so a refused buff leaves no trace.
    if (_buffs.Contains(serial)) throw std::logic_error("buff serial " + std::to_string(serial) + " is held already");
    _buffs.Add(serial, buff);
    if (context.Cache) context.Cache->EntitySystem()->Add(serial, *buff);
    // Attach comes last, when the buff can already be found in the table.
    buff->OnAttach();
}

void BuffComponent::GetBuffs(const BuffKey& key, std::vector<std::shared_ptr<IBuff>>& output) const {
    output.clear();
    for (const auto& [serial, buff] : _buffs) {
        if (buff->GetBuffKey() == key) output.push_back(buff);
    }
}

void BuffComponent::Reset(const BuffKey& key, int32_t casterSerial) {
    std::vector<std::shared_ptr<IBuff>> buffs;
    GetBuffs(key, buffs);
    for (const auto& buff : buffs) buff->Reset(casterSerial);
}

void BuffComponent::Remove(const BuffKey& key) {
    std::vector<std::shared_ptr<IBuff>> buffs;
    GetBuffs(key, buffs);
    // An earlier detach may already have removed a later buff of this list; RemoveBuff then
    // returns without a second detach.
    for (const auto& buff : buffs) RemoveBuff(buff);
}

bool BuffComponent::Remove(int32_t buffSerial) {
    const std::shared_ptr<IBuff>* held = _buffs.Find(buffSerial);
    if (!held) return false;
    RemoveBuff(*held);
    return true;
}

void BuffComponent::RemoveBuff(const std::shared_ptr<IBuff>& buff) {
    if (!buff) return;
    const int32_t serial = buff->Serial();
    const std::shared_ptr<IBuff>* held = _buffs.Find(serial);
    // The object is compared as well as the serial, so a different buff now held under that serial
    // is left alone.
    if (!held || held->get() != buff.get()) return;
    // Kept alive through its own detach, which may change this table.
    const std::shared_ptr<IBuff> removed = *held;
    // Out of the table before OnDetach, so counts taken there exclude this buff and a nested
    // removal of it ends at the check above. The entity system keeps the serial until the last
    // step.
    _buffs.Remove(serial);
    removed->OnDetach();
    if (_context.Cache) {
        _context.Cache->BuffSystem()->RemoveBuffActorSerial(removed->GetBuffId(), _context.Owner ? _context.Owner->Serial() : 0);
    }
    Unregister(serial);
}

void BuffComponent::RemoveAll() {
    // Taken out first, so that each detach sees the buffs still to go as gone already.
    BuffTable buffs = std::move(_buffs);
    // Makes the moved-from table definitely empty; a buff added during a detach lands here and is
    // not touched by the loop.
    _buffs.Clear();
    for (const auto& [serial, buff] : buffs) {
        buff->OnDetach();
        Unregister(serial);
    }
}

void BuffComponent::Update(float deltaTime) {
    if (_buffs.Empty()) return;
    std::vector<std::shared_ptr<IBuff>> snapshot;
    snapshot.reserve(_buffs.Size());
    for (const auto& [serial, buff] : _buffs) snapshot.push_back(buff);
    std::vector<std::shared_ptr<IBuff>> ended;
    for (const auto& buff : snapshot) {
        // Skips a buff that an earlier update has removed. One added during this pass is not in
        // the snapshot and waits for the next call.
        const std::shared_ptr<IBuff>* held = _buffs.Find(buff->Serial());
        if (!held || held->get() != buff.get()) continue;
        buff->Update(deltaTime);
        if (buff->IsEnded()) ended.push_back(buff);
    }
    // Removed only after the whole pass, so a detach cannot disturb updates still to come.
    for (const auto& buff : ended) RemoveBuff(buff);
}

int32_t BuffComponent::CountOf(const BuffKey& key) const {
    int32_t count = 0;
    for (const auto& [serial, buff] : _buffs) {
        if (buff->GetBuffKey() == key) ++count;
    }
    return count;
}

int32_t BuffComponent::GetStackCount(const BuffKey& key) const { return Record(key.BuffId) ? CountOf(key) : 0; }

bool BuffComponent::IsMaxStackCount(const BuffKey& key) const {
    const BuffInfo* record = Record(key.BuffId);
    // With a MaxStackCount of 3, two held buffs give false and three give true. Without a record
    // the answer is false.
    return record && CountOf(key) >= record->MaxStackCount;
}

bool BuffComponent::CanAttachBuff(const std::string& buffId) const {
    const BuffInfo* record = Record(buffId);
    if (!record) return false;
    std::vector<std::string> heldIds;
    heldIds.reserve(_buffs.Size());
    for (const auto& [serial, buff] : _buffs) heldIds.push_back(buff->GetBuffId());
    return !record->CheckConflictBuff(heldIds);
}

void BuffComponent::Unregister(int32_t serial) const {
    if (!_context.Cache) return;
    QARVO::Play::GSystem::EntitySystem* entities = _context.Cache->EntitySystem();
    // The serial may already have left the entity system, for example during the buff's own
    // detach.
    if (entities->Get(serial)) entities->Remove(serial);
}

void BuffComponent::OnReturn() {
    // Lets go of the buffs without OnDetach or unregistering; RemoveAll is the path that does
    // both.
    _buffs.Clear();
    _context = {};
}
