#pragma once

#include <memory>
#include <span>

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

using SystemFactory = std::unique_ptr<BaseSystem> (*)();

// The battle systems in creation order, which is also the order of every OnCreate, every OnReady
// and every tick: first the 15 component managers, then the 28 other systems. A system that is not
// filled in yet keeps its place here, so the order never changes.
std::span<const SystemFactory> ComponentManagerFactories();
std::span<const SystemFactory> OtherSystemFactories();

}  // namespace QARVO::Play::GSystem
