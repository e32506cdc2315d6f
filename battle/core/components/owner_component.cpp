/*
 * Records whom an entity belongs to and which entities hang on it, by serial rather than by
 * pointer except for the owner. The serial lists hold no duplicates, so one removal is enough.
 */
#include "battle/core/components/owner_component.h"

#include <algorithm>

#include "battle/core/entities/actor_entity.h"

namespace {

void AddOnce(std::vector<int32_t>& list, int32_t serial) {
    if (std::find(list.begin(), list.end(), serial) == list.end()) list.push_back(serial);
}

}  // namespace

ActorEntity* OwnerComponent::Owner() const {
    // The serial taken in SetOwner is compared again, so an actor object that now carries another
    // serial is not mistaken for the owner.
    if (_owner == nullptr || !_owner->IsValid || _owner->Serial() != _ownerSerial) return nullptr;
    return _owner;
}

void OwnerComponent::SetOwner(ActorEntity* owner) {
    _owner = owner;
    _ownerSerial = owner != nullptr ? owner->Serial() : 0;
    // The side is copied here and stays readable after Owner starts to answer nullptr.
    _team = owner != nullptr ? owner->Team() : TeamType::_Undefined;
}

void OwnerComponent::AddChild(int32_t serial) { AddOnce(_children, serial); }

void OwnerComponent::RemoveChild(int32_t serial) { std::erase(_children, serial); }

void OwnerComponent::AddSlaveEntitySerial(int32_t serial) { AddOnce(_slaveEntitySerials, serial); }

void OwnerComponent::RemoveSlaveEntitySerial(int32_t serial) { std::erase(_slaveEntitySerials, serial); }

void OwnerComponent::OnReturn() {
    _owner = nullptr;
    _ownerSerial = 0;
    _children.clear();
    _slaveEntitySerials.clear();
    _team = TeamType::_Undefined;
    _ownerGeneratorSerial = 0;
    _actionInvokeCount = 0;
}
