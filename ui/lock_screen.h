/*
 * Declares a scene component that refreshes one text from the game server clock, with the
 * formatting split off as a static function.
 */
#pragma once

#include <string>

#include "platform/datetime/date_time.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

// The energy-save overlay: the player's local time as a clock, "07 : 05".
class LockScreen : public platform::Component {
public:
    // Both parts are padded to two digits, so 18:00 gives "18 : 00".
    static std::string ClockText(const platform::DateTime& local);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_timeText", &LockScreen::_timeText, platform::Need::Required);
    }

protected:
    void Update() override;

private:
    platform::Ref<QvText> _timeText;
};
