// The entry points of Xlib and of its screens' extension, found where SDL loaded the libraries.
#include "platform/sdl/x/x_client.h"

#include "platform/sdl/window_system.h"

namespace platform {

namespace {

// The cast to each member's type is unchecked, so a name paired with the wrong member still
// compiles and fails only when called. A name the library lacks leaves just its own member
// nullptr, so callers test each one they use.
XClient look_up_xlib(void* library) {
  XClient found;
  find_entry_point(library, found.set_io_error_handler, "XSetIOErrorHandler");
  find_entry_point(library, found.set_error_handler, "XSetErrorHandler");
  find_entry_point(library, found.get_error_text, "XGetErrorText");
  find_entry_point(library, found.query_extension, "XQueryExtension");
  find_entry_point(library, found.query_pointer, "XQueryPointer");
  find_entry_point(library, found.query_tree, "XQueryTree");
  find_entry_point(library, found.free, "XFree");
  find_entry_point(library, found.intern_atom, "XInternAtom");
  find_entry_point(library, found.change_property, "XChangeProperty");
  find_entry_point(library, found.flush, "XFlush");
  find_entry_point(library, found.next_request, "XNextRequest");
  return found;
}

// The two free calls belong with the two queries: outputs_of_compositor asks nothing unless all
// four were found, since it could not release the replies.
XRandr look_up_xrandr(void* library) {
  XRandr found;
  find_entry_point(library, found.screen_resources_current, "XRRGetScreenResourcesCurrent");
  find_entry_point(library, found.output_info, "XRRGetOutputInfo");
  find_entry_point(library, found.free_screen_resources, "XRRFreeScreenResources");
  find_entry_point(library, found.free_output_info, "XRRFreeOutputInfo");
  return found;
}

}  // namespace

// A failed lookup is not remembered, so a later call tries again. The empty table returned
// meanwhile is never filled in: call again rather than keep the reference.
const XClient& x_client(bool load_now) {
  return window_system_entry_points<XClient, look_up_xlib>(kXlib, load_now);
}

const XRandr& x_randr() {
  // With `load_now` left false, RTLD_NOLOAD makes this find XRandR only if it is already loaded.
  return window_system_entry_points<XRandr, look_up_xrandr>(kXrandr);
}

}  // namespace platform
