#pragma once

#include "data/vocabulary/wave_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Play::View {

// One marker of the chapter progress bar: the icon of a big wave's kind, larger for named and boss
// waves.
class WaveIndicator : public platform::Component {
public:
    void SetData(WaveType waveType);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_icon", &WaveIndicator::_icon, platform::Need::Required);
    }

private:
    platform::Ref<platform::Image> _icon;
};

}  // namespace QARVO::Play::View
