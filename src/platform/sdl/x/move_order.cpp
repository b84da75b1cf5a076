#include "platform/sdl/x/move_order.h"

namespace platform {

// Request numbers and the server's milliseconds both wrap: each is compared by its difference.
void MoveOrder::asked(unsigned long request) {
  moved_ = true;
  asked_ = request;
}

void MoveOrder::told(unsigned long request, uint32_t time) {
  told_ = request;
  time_ = time;
}

bool MoveOrder::awaited() const {
  return static_cast<long>(told_ - asked_) < 0;
}

bool MoveOrder::made_before(uint32_t time) const {
  if (!moved_) return false;
  if (time == kNoTime) return awaited();
  return awaited() || static_cast<int32_t>(time - time_) <= 0;
}

}  // namespace platform
