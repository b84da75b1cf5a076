// The entry points of Xlib and of its screens' extension that the device uses, found where SDL
// loaded the libraries: the game links nothing of X.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace platform {

// The libraries, as SDL loads them.
inline constexpr const char* kXlib = "libX11.so.6";
inline constexpr const char* kXrandr = "libXrandr.so.2";

// Each entry point is nullptr where the library lacks it; its user does without.
struct XClient {
  XIOErrorHandler (*set_io_error_handler)(XIOErrorHandler) = nullptr;
  XErrorHandler (*set_error_handler)(XErrorHandler) = nullptr;
  int (*get_error_text)(Display*, int, char*, int) = nullptr;
  int (*query_extension)(Display*, const char*, int*, int*, int*) = nullptr;
  int (*query_pointer)(Display*, Window, Window*, Window*, int*, int*, int*, int*,
                       unsigned int*) = nullptr;
  int (*query_tree)(Display*, Window, Window*, Window*, Window**, unsigned int*) = nullptr;
  int (*free)(void*) = nullptr;
  Atom (*intern_atom)(Display*, const char*, Bool) = nullptr;
  int (*change_property)(Display*, Window, Atom, Atom, int, int, const unsigned char*,
                         int) = nullptr;
  int (*flush)(Display*) = nullptr;
  unsigned long (*next_request)(Display*) = nullptr;
};

// Of the screens' extension (XRandR), which SDL loads beside Xlib where it is installed.
struct XRandr {
  XRRScreenResources* (*screen_resources_current)(Display*, Window) = nullptr;
  XRROutputInfo* (*output_info)(Display*, XRRScreenResources*, RROutput) = nullptr;
  void (*free_screen_resources)(XRRScreenResources*) = nullptr;
  void (*free_output_info)(XRROutputInfo*) = nullptr;
};

// Xlib's entry points, all nullptr until SDL has loaded it; where `load_now`, it is loaded here
// for good if SDL has not yet.
const XClient& x_client(bool load_now = false);
// The extension's, all nullptr until SDL has loaded it.
const XRandr& x_randr();

}  // namespace platform
