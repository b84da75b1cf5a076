// A folder of a test's own, for the sockets of the window systems it starts.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/un.h>

#include <string>
#include <vector>

namespace testing_support {

// A folder of the test's own, NAME-XXXXXX, made in the test run's temporary folder (TMPDIR), which
// the test command removes with its other files whatever ends the test; in /tmp where a socket's
// path in it would not fit. Empty where none could be made.
inline std::string own_folder(const char* name) {
  std::string pattern = testing::TempDir() + name + "-XXXXXX";
  if (pattern.size() + sizeof "/wayland-test" > sizeof(sockaddr_un::sun_path))
    pattern = std::string("/tmp/") + name + "-XXXXXX";
  std::vector<char> made(pattern.begin(), pattern.end());
  made.push_back('\0');
  return mkdtemp(made.data()) == nullptr ? std::string() : std::string(made.data());
}

}  // namespace testing_support
