// The sanitized build's leak check: a leak of the game's own fails the program that made it, one
// made inside an outside library the game does not own (the message bus library, which SDL's
// start calls) does not. Each leak is made in a child that then exits, and the child's status and
// report are checked.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "support/environment_setting.h"
#include "support/leak_checked.h"

namespace {

using testing_support::kLeakChecked;

// A size no other block in the child has, so that the report names this one.
constexpr std::size_t kLeakSize = 4243;

// A function of a library the program has loaded, or of one it loads now.
template <typename Function>
Function* function_of(const char* library, const char* name) {
  void* loaded = dlopen(library, RTLD_NOW);
  auto* function = loaded != nullptr ? reinterpret_cast<Function*>(dlsym(loaded, name)) : nullptr;
  if (function == nullptr) std::_Exit(3);
  return function;
}

// Makes a block that nothing frees.
using MakeLeak = void (*)();

// Makes the leak and exits as a program does at its end, where the leak check runs. The block is
// made on a thread of its own that has ended by then, so that no copy of its address left on a
// stack the check reads keeps it reachable.
[[noreturn]] void leak_and_exit(MakeLeak make) {
  std::thread(make).join();
  std::exit(0);
}

// The child checks leaks whatever the caller's ASAN_OPTIONS say.
testing_support::Setting leak_check_on() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return testing_support::Setting(
      "ASAN_OPTIONS", std::string(options != nullptr ? options : "") + ":detect_leaks=1");
}

TEST(LeakSanitizerDeathTest, ReportsWhatTheGameLeaksItselfAndThroughSdl) {
  if (!kLeakChecked) GTEST_SKIP() << "built without the leak checker";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto options = leak_check_on();
  // SDL's allocator stands for every leak the game makes through SDL: SDL is not passed over.
  const struct {
    const char* what;
    MakeLeak make;
  } leaks[] = {
      {"the game's own", [] { static_cast<volatile char*>(new char[kLeakSize])[0] = 1; }},
      {"through SDL",
       [] { function_of<void*(std::size_t)>("libSDL2-2.0.so.0", "SDL_malloc")(kLeakSize); }},
  };
  for (const auto& leak : leaks) {
    SCOPED_TRACE(leak.what);
    EXPECT_EXIT(
        leak_and_exit(leak.make), [](int status) { return status != 0; },
        "ERROR: LeakSanitizer: detected memory leaks.*" + std::to_string(kLeakSize) +
            " byte\\(s\\) in 1 object");
  }
}

TEST(LeakSanitizerDeathTest, PassesOverWhatTheMessageBusLibraryLeaks) {
  if (!kLeakChecked) GTEST_SKIP() << "built without the leak checker";
  void* library = dlopen("libdbus-1.so.3", RTLD_NOW);
  if (library == nullptr) GTEST_SKIP() << "libdbus-1.so.3 is not installed";
  dlclose(library);
  // A string the library makes and hands over (its own allocator's wrapper, called directly,
  // would hand on to malloc and leave no frame of the library's on the block's stack).
  const MakeLeak make = [] {
    function_of<char*(const char*)>("libdbus-1.so.3", "dbus_address_escape_value")("a b");
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto options = leak_check_on();
  // A leak reported would end the child with status 1; the sanitizer lists what it passed over.
  EXPECT_EXIT(leak_and_exit(make), testing::ExitedWithCode(0),
              "Suppressions used:.* libdbus-1\\.so\n");
}

}  // namespace
