/*
 * Registers the probe components under their names; the function-local static makes repeated calls
 * register them just once.
 */
#include "binding_probe.h"

#include "platform/ui/templates/component_types.h"

namespace platform {

void RegisterProbeTypes() {
    static const bool registered = [] {
        ComponentTypes::Register<BindingProbe>("BindingProbe");
        ComponentTypes::Register<LabelLink>("LabelLink");
        return true;
    }();
    (void)registered;
}

}  // namespace platform
