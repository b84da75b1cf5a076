// The sound of a step that moved the unit, and the pause that lets it be heard.
#pragma once

namespace game {

// When the last committed step moved the unit (moved_flag 1): starts `clip`, clears moved_flag
// and pauses one delay unit, so each moved step is heard once. Otherwise nothing.
void sound_moved_step(void (*clip)());

}  // namespace game
