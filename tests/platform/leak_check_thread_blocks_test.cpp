// The sanitized build's leak check at a program's end, with a thread that has read a thread-local
// value of a library loaded at run time (as the window tests' main thread reads the software
// renderer's compiler library's): the check reads every thread, and the block the dynamic loader
// allocated for that value may lie anywhere in the heap. A check that takes a block at the start
// of a page for a loader's block of an older layout reads a range that is not there and ends the
// program with a fatal error of its own.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/environment_setting.h"
#include "support/leak_checked.h"

namespace {

using testing_support::kLeakChecked;

// A size no other block in the child has, so that a report would name this one.
constexpr std::size_t kHeldSize = 4259;
// Where that older layout's block lies: just past a header of two words at a page's start.
constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kOlderLayoutStart = 2 * sizeof(void*);
// Enough threads for the block to fall there: it moves on by a small step with each new thread.
constexpr int kTries = 20000;

using ValueOf = void** (*)();

// The thread's copy of the library's value holds a block of its own, which nothing else holds.
__attribute__((noinline)) void hold_a_block(ValueOf value_of) {
  *value_of() = std::malloc(kHeldSize);
}

// The thread's stack, below where it waits, keeps no copy of the block's address.
__attribute__((noinline)) void clear_stack_below() {
  volatile char below[4096];
  for (std::size_t i = 0; i < sizeof below; ++i) below[i] = 0;
}

// New threads read the library's value until one's copy lies where the older layout's block
// would; that thread stays, holding a block through its copy, and the program exits, where the
// leak check runs. Status 3 where the library cannot be loaded, 4 where no copy fell there, 5
// where a thread never said where its copy lies.
[[noreturn]] void exit_with_a_thread_block_at_a_page_start() {
  void* library = dlopen(GAME_THREAD_LOCAL_LIBRARY, RTLD_NOW);
  const auto value_of = library != nullptr
                            ? reinterpret_cast<ValueOf>(dlsym(library, "thread_local_value"))
                            : nullptr;
  if (value_of == nullptr) std::_Exit(3);
  for (int tries = 0; tries < kTries; ++tries) {
    std::atomic<int> found{-1};
    std::thread reader([&] {
      const bool there = reinterpret_cast<std::uintptr_t>(value_of()) % kPage == kOlderLayoutStart;
      if (there) hold_a_block(value_of);
      found.store(there ? 1 : 0);
      if (!there) return;
      clear_stack_below();
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (found.load() < 0) {
      if (std::chrono::steady_clock::now() > give_up) std::_Exit(5);
      std::this_thread::yield();
    }
    if (found.load() == 1) {
      reader.detach();
      std::exit(0);
    }
    reader.join();
  }
  std::_Exit(4);
}

TEST(LeakSanitizerDeathTest, ReadsAThreadsBlockOfALibraryLoadedAtRunTimeWhereverItLies) {
  if (!kLeakChecked) GTEST_SKIP() << "built without the leak checker";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* options = std::getenv("ASAN_OPTIONS");
  const testing_support::Setting leak_check(
      "ASAN_OPTIONS", std::string(options != nullptr ? options : "") + ":detect_leaks=1");
  // A fatal error of the check's, or the held block reported as a leak, ends the child with a
  // status of its own; its report stands under the failure.
  EXPECT_EXIT(exit_with_a_thread_block_at_a_page_start(), testing::ExitedWithCode(0), "");
}

}  // namespace
