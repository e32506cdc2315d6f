#pragma once

#include <cstdint>
#include <vector>

#include "app/performance_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

// Records which performance tiers the device's memory allows: Low always, Medium from 2048 MB of
// system memory, High from 4096 MB. Filled when it is created and kept as it is for the run.
class PerformanceManager : public platform::Component {
public:
    static constexpr int32_t kMediumMegabytes = 2048;
    static constexpr int32_t kHighMegabytes = 4096;

    // The live instance, or nullptr.
    static PerformanceManager* Instance() { return _instance.Get(); }
    static std::vector<PerformanceType> EnableTypesFor(int32_t systemMemoryMegabytes);

    const std::vector<PerformanceType>& EnableTypes() const { return enableTypes; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    inline static platform::Ref<PerformanceManager> _instance;
    std::vector<PerformanceType> enableTypes;
};
