// Destruction and its consequences: removal, capture, the combat animation and the luck pool.
#pragma once

namespace game {

// At the start of every empire's turn: the luck pool shared out among the empires present.
void share_luck_pool();

}  // namespace game
