// Why SDL's X driver could not start: who listens where Xlib looks for the display DISPLAY names.
#pragma once

#include <string>

namespace platform {

// What a failed start of the X display can say of the server that DISPLAY names.
enum class XServerAnswer {
  listens,  // a server of this machine takes connections there: it refused the game's
  silent,   // no server of this machine listens there
  unknown,  // not a display of this machine (a host's name, a path, a name Xlib cannot read)
};
XServerAnswer local_x_server_at(const char* display);

// Why no X display could be opened where DISPLAY is `display` (nullptr where it is not set): the
// words that follow "cannot start the display: ".
std::string why_no_x_server(const char* display);

}  // namespace platform
