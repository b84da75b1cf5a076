// GoogleTest captures a stream (a death test's child's standard error) in a file that it names in
// /tmp itself, whatever TMPDIR says, and removes the file once it has read it: a test program that
// a signal ends while a death test runs leaves it there. Every test program is linked with these
// wrappers of the three calls the framework makes on that file (see tests/CMakeLists.txt), so that
// the file is made in the framework's temporary folder (testing::TempDir(): TEST_TMPDIR, else
// TMPDIR) instead, where the test command's folder, which TMPDIR names, takes it with it. The
// framework keeps its name in /tmp, which names nothing there: each call on a name it was given
// goes to the file made for it. Every other call passes through unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

extern "C" {
int __real_mkstemp(char* name_template);
FILE* __real_fopen(const char* path, const char* mode);
int __real_remove(const char* path);
}

namespace {

// The framework's folder for its captures, and the start of each one's name there.
constexpr char kCaptures[] = "/tmp/";
constexpr char kCapture[] = "/tmp/gtest_captured_stream.";

bool names_a_capture(const char* path) {
  return std::strncmp(path, kCapture, sizeof kCapture - 1) == 0;
}

// The framework's name of each capture made elsewhere, and the file made for it.
struct Made {
  std::string given;
  std::string made;
};
std::mutex made_mutex;
std::vector<Made>& made_files() {
  static std::vector<Made> files;
  return files;
}

// The file made for the name `path`, where one was; `path` itself otherwise.
std::string file_for(const char* path) {
  std::lock_guard<std::mutex> lock(made_mutex);
  for (const Made& file : made_files())
    if (file.given == path) return file.made;
  return path;
}

}  // namespace

extern "C" int __wrap_mkstemp(char* name_template) {
  if (!names_a_capture(name_template)) return __real_mkstemp(name_template);
  const std::string folder = testing::TempDir();
  if (folder == kCaptures) return __real_mkstemp(name_template);
  std::string made = folder + (name_template + sizeof kCaptures - 1);
  const int fd = __real_mkstemp(made.data());
  // Where the folder takes no file, the capture goes where the framework put it.
  if (fd == -1) return __real_mkstemp(name_template);
  // The framework's name ends as the made file's does.
  const std::size_t length = std::strlen(name_template);
  const std::size_t ending = std::strlen("XXXXXX");
  std::memcpy(name_template + length - ending, made.data() + made.size() - ending, ending);
  std::lock_guard<std::mutex> lock(made_mutex);
  made_files().push_back({name_template, made});
  return fd;
}

extern "C" FILE* __wrap_fopen(const char* path, const char* mode) {
  if (!names_a_capture(path)) return __real_fopen(path, mode);
  return __real_fopen(file_for(path).c_str(), mode);
}

extern "C" int __wrap_remove(const char* path) {
  if (!names_a_capture(path)) return __real_remove(path);
  const std::string file = file_for(path);
  {
    std::lock_guard<std::mutex> lock(made_mutex);
    std::vector<Made>& files = made_files();
    files.erase(std::remove_if(files.begin(), files.end(),
                               [path](const Made& made) { return made.given == path; }),
                files.end());
  }
  return __real_remove(file.c_str());
}
