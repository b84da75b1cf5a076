// Requests to the compositor that SDL does not make: a window's place on the desktop, and what
// the compositor offers for its pointer.
#pragma once

struct wl_display;
struct xdg_toplevel;

namespace platform {

// Asks the compositor to take the window out of its maximized state (xdg_toplevel's
// unset_maximized): harmless where the window is not maximized.
void ask_not_maximized(xdg_toplevel* toplevel);
// Asks the compositor to maximize the window (xdg_toplevel's set_maximized).
void ask_maximized(xdg_toplevel* toplevel);

// Whether the compositor at `connection` can keep its pointer for the game: hold it still and hand
// on the hand's motion alone (a relative pointer), and keep it to bounds (pointer constraints).
// SDL's Wayland driver asks for a hold with each move of a hidden pointer, and where either is
// missing it takes a hold it never made for one, to end it as the pointer shows (SDL 2.26: a
// crash). A compositor that offers the constraints and no relative pointer (mutter nested in a
// window of another window system) may fail to carry them out and end. So the device asks for
// neither where the compositor lacks one of them, and its pointer follows the compositor's.
bool compositor_keeps_pointer(wl_display* connection);

}  // namespace platform
