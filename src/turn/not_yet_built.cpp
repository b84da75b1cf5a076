// Turn-loop routines whose own work is still to come; each does only what its callers need now.
#include "turn/turn_loop.h"

namespace game {

// Until the order loop exists, every unit ends its move where it stands.
Next run_order_loop() {
  return Next::EndMove;
}

}  // namespace game
