// An environment variable set for a while, as the death tests' children inherit it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

// An environment variable set, or unset (nullopt), for the life of the object, then as it was.
class Setting {
 public:
  Setting(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~Setting() {
    if (was_)
      setenv(name_, was_->c_str(), 1);
    else
      unsetenv(name_);
  }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;

 private:
  const char* name_;
  std::optional<std::string> was_;
};

// ThreadSanitizer, where it runs, sleeps a second in every process's exit (its atexit_sleep_ms),
// which would stand in for the game's own pace: the death tests' children are told not to.
inline Setting no_sleep_on_the_way_out() {
  const char* options = std::getenv("TSAN_OPTIONS");
  return Setting("TSAN_OPTIONS",
                 std::string(options != nullptr ? options : "") + ":atexit_sleep_ms=0");
}

}  // namespace testing_support
