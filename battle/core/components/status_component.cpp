/*
 * Stores an entity's stats in two maps, one for whole numbers and one for fractions. IsIntStatus
 * decides which map the type-neutral calls use, while the Int and Float calls go straight to their
 * own map. Both Add methods go through Insert, which refuses a missing or repeated stat.
 */
#include "battle/core/components/status_component.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/core/systems/status_system.h"
#include "platform/core/enum_reflection.h"

namespace {

Status* Find(const StatusComponent::StatusMap& map, StatusType type) {
    const auto* found = map.Find(type);
    return found != nullptr ? found->get() : nullptr;
}

}  // namespace

bool StatusComponent::IsIntStatus(StatusType type) {
    return std::find(_intStatusTypes.begin(), _intStatusTypes.end(), type) != _intStatusTypes.end();
}

Status* StatusComponent::GetIntStatus(StatusType type) const { return Find(_intStatuses, type); }

Status* StatusComponent::GetFloatStatus(StatusType type) const { return Find(_floatStatuses, type); }

Status* StatusComponent::GetStatus(StatusType type) const { return IsIntStatus(type) ? GetIntStatus(type) : GetFloatStatus(type); }

// The returned pointer shares ownership, so the stat outlives OnReturn for a holder that needs it
// longer than the table does.
std::shared_ptr<Status> StatusComponent::GetSharedStatus(StatusType type) const {
    const auto* found = (IsIntStatus(type) ? _intStatuses : _floatStatuses).Find(type);
    return found != nullptr ? *found : nullptr;
}

void StatusComponent::AddIntStatus(StatusType type, std::shared_ptr<Status> status) { Insert(_intStatuses, type, std::move(status)); }

void StatusComponent::AddFloatStatus(StatusType type, std::shared_ptr<Status> status) { Insert(_floatStatuses, type, std::move(status)); }

int32_t StatusComponent::AddStatusDelta(const StatusDelta& delta) {
    Status* status = GetStatus(delta.Type);
    if (status == nullptr) {
        auto created = QARVO::Play::GSystem::StatusSystem::GetIdleStatus(0, delta.Type);
        // The raw pointer is taken before the move empties `created`; it stays good because the
        // map then owns the stat. A first change to a missing type thus lands on a new stat of
        // base 0, in the map where GetStatus will find it next time.
        status = created.get();
        if (IsIntStatus(delta.Type)) {
            AddIntStatus(delta.Type, std::move(created));
        } else {
            AddFloatStatus(delta.Type, std::move(created));
        }
    }
    return status->AddProcedure(delta);
}

bool StatusComponent::Exist(StatusType type) const { return _intStatuses.Contains(type) || _floatStatuses.Contains(type); }

int32_t StatusComponent::GetInt(StatusType type) const {
    Status* status = GetIntStatus(type);
    return status != nullptr ? status->IntValue() : 0;
}

float StatusComponent::GetFloat(StatusType type) const {
    Status* status = GetFloatStatus(type);
    return status != nullptr ? status->Value() : 0;
}

// Ends the table's hold on its stats, so raw pointers from the getters must be dropped by then
// unless someone shares the stat.
void StatusComponent::OnReturn() {
    _intStatuses.Clear();
    _floatStatuses.Clear();
}

// The null check comes first, so an empty entry never gets into a map and a found stat can be used
// without another check.
void StatusComponent::Insert(StatusMap& map, StatusType type, std::shared_ptr<Status> status) {
    if (!status) throw std::invalid_argument("no stat was given for " + std::string(platform::EnumToString(type)));
    if (!map.Add(type, std::move(status))) {
        throw std::invalid_argument("the stat table already has " + std::string(platform::EnumToString(type)));
    }
}
