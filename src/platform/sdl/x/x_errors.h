// Xlib's handlers: a broken connection or a refused request ends the game as a lost display.
#pragma once

namespace platform {

// From now on whatever the X window system reports as fatal ends the game as a lost display.
// Called before the video driver connects (see x_side_bootstrap).
void leave_for_lost_display_on_x_errors();

// The game's X window from now on (SDL may make it anew), or 0 once the game lets go of it: a
// refused request that names another window ends nothing.
void x_window_in_use(unsigned long window);

}  // namespace platform
