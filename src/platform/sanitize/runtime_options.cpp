// The sanitized build's own settings of the sanitizer's runtime, under whatever ASAN_OPTIONS the
// one who runs it gives.
//
// intercept_tls_get_addr=0: the runtime no longer notes where each thread's block of a library
// loaded at run time lies (the software renderer's compiler library's, read by the window's
// thread). This C library allocates those blocks from the heap, where the runtime's guess at the
// block's bounds takes one that starts just past a page's first 16 bytes for a block of an older
// layout, reads its bounds from the allocator's header in front of it and has the leak check read
// a range that is not there: the check ends the program with a fatal error, its tests all passed.
// The leak check still reads those blocks, as blocks the dynamic loader allocated: what a thread
// holds through such a value is not taken for a leak.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
