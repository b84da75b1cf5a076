// The entry points of Xlib and of its screens' extension, found where SDL loaded the libraries.
#include "platform/sdl/x/x_client.h"

#include "platform/sdl/window_system.h"

namespace platform {

namespace {

template <typename Point>
void entry(void* library, Point& point, const char* name) {
  point = entry_point<Point>(library, name);
}

XClient look_up_xlib(void* library) {
  XClient found;
  entry(library, found.set_io_error_handler, "XSetIOErrorHandler");
  entry(library, found.set_error_handler, "XSetErrorHandler");
  entry(library, found.get_error_text, "XGetErrorText");
  entry(library, found.query_extension, "XQueryExtension");
  entry(library, found.query_pointer, "XQueryPointer");
  entry(library, found.query_tree, "XQueryTree");
  entry(library, found.free, "XFree");
  entry(library, found.intern_atom, "XInternAtom");
  entry(library, found.change_property, "XChangeProperty");
  entry(library, found.flush, "XFlush");
  entry(library, found.next_request, "XNextRequest");
  return found;
}

XRandr look_up_xrandr(void* library) {
  XRandr found;
  entry(library, found.screen_resources_current, "XRRGetScreenResourcesCurrent");
  entry(library, found.output_info, "XRRGetOutputInfo");
  entry(library, found.free_screen_resources, "XRRFreeScreenResources");
  entry(library, found.free_output_info, "XRRFreeOutputInfo");
  return found;
}

}  // namespace

// The references taken stay: once loaded, the libraries and their entry points stay whatever SDL
// unloads, so they are looked up once.
const XClient& x_client(bool load_now) {
  static const XClient none;
  void* library = window_system_library(kXlib, load_now);
  if (library == nullptr) return none;
  static const XClient found = look_up_xlib(library);
  return found;
}

const XRandr& x_randr() {
  static const XRandr none;
  void* library = window_system_library(kXrandr);
  if (library == nullptr) return none;
  static const XRandr found = look_up_xrandr(library);
  return found;
}

}  // namespace platform
