#pragma once

#include "foundation/event_disp/params/action_type.h"
#include "foundation/locale/code_locale.h"

class ActionTypeHelper {
public:
    // The name of a hero action slot: passive, skill or ultimate.
    static CodeLocale GetLocale(ActionType type);
};
