/*
 * Works out the allowed performance tiers from the system memory and publishes the live instance.
 * The limits are inclusive: 3000 MB gives Low and Medium, 4096 MB gives all three.
 */
#include "app/performance_manager.h"

#include "platform/core/system_memory.h"

std::vector<PerformanceType> PerformanceManager::EnableTypesFor(int32_t systemMemoryMegabytes) {
    std::vector<PerformanceType> types{PerformanceType::Low};
    if (systemMemoryMegabytes >= kMediumMegabytes) types.push_back(PerformanceType::Medium);
    if (systemMemoryMegabytes >= kHighMegabytes) types.push_back(PerformanceType::High);
    return types;
}

void PerformanceManager::Awake() {
    _instance = this;
    enableTypes = EnableTypesFor(platform::SystemMemoryMegabytes());
}

void PerformanceManager::OnDestroy() {
    // A newer instance that has taken the place is left alone.
    if (_instance.Get() == this) _instance.Reset();
}
