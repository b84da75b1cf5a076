// A library the leak check's test loads at run time with a thread-local value of its own, as the
// software renderer's compiler library has: each thread's copy lies in a block the dynamic loader
// allocates from the heap as the thread first reads it.
extern "C" __attribute__((visibility("default"))) void** thread_local_value() {
  static thread_local void* value = nullptr;
  return &value;
}
