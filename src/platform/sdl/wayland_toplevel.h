// Requests to the compositor about a window's place on the desktop that SDL does not make.
#pragma once

struct xdg_toplevel;

namespace platform {

// Asks the compositor to take the window out of its maximized state (xdg_toplevel's
// unset_maximized): harmless where the window is not maximized.
void ask_not_maximized(xdg_toplevel* toplevel);
// Asks the compositor to maximize the window (xdg_toplevel's set_maximized).
void ask_maximized(xdg_toplevel* toplevel);

}  // namespace platform
