#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/core/components/icomponent.h"
#include "battle/core/stats/status.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/pool/ipoolable.h"
#include "data/static_data/status_delta.h"

// An entity's table of stats, one Status per stat type, split by whether the type holds whole numbers
// (read through IntValue) or fractions (read through Value). The entity fills it itself right after it
// is added; the lobby also fills stand-alone ones to show a character's stats.
//
// Lifetime: the Status pointers it hands out stay valid while the table holds them, that is until
// OnReturn or the table's end; holders that must outlive it keep the shared pointer.
class StatusComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    using StatusMap = InsertionOrderedMap<StatusType, std::shared_ptr<Status>>;

    static constexpr std::array<StatusType, 3> _intStatusTypes{StatusType::Armor, StatusType::SuperArmor, StatusType::SuperArmorCrash};

    static bool IsIntStatus(StatusType type);

    // The stat of that map, or nullptr.
    Status* GetIntStatus(StatusType type) const;
    Status* GetFloatStatus(StatusType type) const;
    // The stat of the map IsIntStatus selects, or nullptr.
    Status* GetStatus(StatusType type) const;
    std::shared_ptr<Status> GetSharedStatus(StatusType type) const;

    // Throws std::invalid_argument for a type already present, or for no stat.
    void AddIntStatus(StatusType type, std::shared_ptr<Status> status);
    void AddFloatStatus(StatusType type, std::shared_ptr<Status> status);

    // Adds the change as a modifier of the stat of its type, first making that stat at base 0 when
    // the table lacks it, and returns the modifier's key.
    int32_t AddStatusDelta(const StatusDelta& delta);

    bool Exist(StatusType type) const;
    // IntValue of the integer stat, 0 without one; the float map is not consulted.
    int32_t GetInt(StatusType type) const;
    // Value of the float stat, 0 without one; the integer map is not consulted.
    float GetFloat(StatusType type) const;

    const StatusMap& IntStatuses() const { return _intStatuses; }
    const StatusMap& FloatStatuses() const { return _floatStatuses; }

    // The entity fills its stats itself, so there is nothing to do here.
    void InitComponent(const std::string& /*id*/) {}
    void OnPrepare() override {}
    void OnReturn() override;

private:
    static void Insert(StatusMap& map, StatusType type, std::shared_ptr<Status> status);

    StatusMap _intStatuses;
    StatusMap _floatStatuses;
};
