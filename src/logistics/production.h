// The production turn: purchase orders advanced and completed units placed near their cities.
#pragma once

namespace game {

// The acting empire's production turn; ends with page 0 showing the whole map.
void produce_for_empire();

}  // namespace game
