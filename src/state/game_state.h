// The whole game state: every variable and table that the game's routines share.
#pragma once

#include "state/combat_state.h"
#include "state/display_state.h"
#include "state/empires.h"
#include "state/input_state.h"
#include "state/media.h"
#include "state/reset.h"
#include "state/setup_state.h"
#include "state/unit_kinds.h"
#include "state/units.h"
