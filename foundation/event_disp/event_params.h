#pragma once

// Every parameter record of the event catalogue.
#include "foundation/event_disp/params/account_params.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "foundation/event_disp/params/character_params.h"
#include "foundation/event_disp/params/equipment_params.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "foundation/event_disp/params/pool_return_param.h"
#include "foundation/event_disp/params/reward_params.h"
#include "foundation/event_disp/params/social_params.h"
