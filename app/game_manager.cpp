#include "app/game_manager.h"
