// Whether a press was made before the game's newest move of the pointer, by the X server's own
// word (the rule itself: Device::warp_pointer). The server handles a client's requests in order,
// and the device follows each move of the game's with a request whose answer comes in any case, a
// notice of a change to a property of the game's own window, whatever covers the window, grabs
// the pointer or moves the window: that notice carries the server's time at or after the move.
// A press the server makes carries its time, and keeps it where a window manager that took it
// first hands it on later. One that another client sends (an on-screen keyboard's) carries no time
// of the server's, and says nothing of when it was made.
// The server's milliseconds order the press and the notice, not the move itself: a press the
// server makes after SDL's XSync of the move and before the notice's request, or in the notice's
// own millisecond, is taken as made before the move.
#pragma once

#include <cstdint>

namespace platform {

class MoveOrder {
 public:
  // The game's move is carried out, and its notice asked for by the request numbered `request`.
  void asked(unsigned long request);
  // A notice taken: the newest request the server had handled when it made it, and its time.
  void told(unsigned long request, uint32_t time);
  // A sent press's time (X's CurrentTime): no time of the server's.
  static constexpr uint32_t kNoTime = 0;
  // Whether a press that the server made at `time` was made before the newest move: every press
  // taken while the move's notice is still to come (the server made it first), and after it one
  // made at the notice's time or before. A press with no time (kNoTime) is judged as where the
  // server tells nothing: made before while the notice is still to come, and after it not.
  bool made_before(uint32_t time) const;
  // Whether the newest move's notice is still to come.
  bool awaited() const;

 private:
  bool moved_ = false;
  unsigned long asked_ = 0;
  unsigned long told_ = 0;
  uint32_t time_ = 0;
};

}  // namespace platform
