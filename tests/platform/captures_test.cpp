// The framework's capture of a death test's standard error, left behind by a test program that a
// signal ends midway, lies in the program's temporary folder (TMPDIR), never in /tmp: the test
// command's folder, which its TMPDIR names, takes it with it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Set in the program that this test starts: the pipe on which its death test's child says that
// the capture is made.
constexpr char kHeldSays[] = "GAME_TEST_CAPTURE_HELD_SAYS";

TEST(Captures, ASignalMidwayLeavesNoneOutsideTheTemporaryFolder) {
  if (const char* says = std::getenv(kHeldSays)) {
    // The program started below: a death test whose child, its capture made, waits for the end.
    const int ready = std::atoi(says);
    EXPECT_EXIT(
        {
          if (write(ready, "x", 1) != 1) _exit(3);
          for (;;) pause();
        },
        testing::ExitedWithCode(0), "");
    return;
  }

  std::string folder = testing::TempDir() + "captures-XXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr) << std::strerror(errno);
  int ready[2];
  ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
  ASSERT_EQ(fcntl(ready[1], F_SETFD, 0), 0);

  // This program again, this test alone, with the folder for its TMPDIR and no mark of the run's.
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string setting = *entry;
    const std::string name = setting.substr(0, setting.find('='));
    if (name != "TMPDIR" && name != "TEST_TMPDIR" && name != "TEST_PREMATURE_EXIT_FILE")
      environment.push_back(setting);
  }
  environment.push_back("TMPDIR=" + folder);
  environment.push_back(std::string(kHeldSays) + "=" + std::to_string(ready[1]));
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::vector<std::string> arguments = {
      "/proc/self/exe",
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()};
  std::vector<char*> env_pointers, argument_pointers;
  for (std::string& setting : environment) env_pointers.push_back(setting.data());
  env_pointers.push_back(nullptr);
  for (std::string& argument : arguments) argument_pointers.push_back(argument.data());
  argument_pointers.push_back(nullptr);

  // In a process group of its own, which the signal reaches as a Ctrl+C reaches a terminal's.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Its framework's lines of its run would read as this test's own.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t program = 0;
  const int spawned = posix_spawn(&program, "/proc/self/exe", &files, &attributes,
                                  argument_pointers.data(), env_pointers.data());
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  close(ready[1]);
  ASSERT_EQ(spawned, 0) << std::strerror(spawned);

  pollfd said = {ready[0], POLLIN, 0};
  char byte = 0;
  const bool held = poll(&said, 1, 60000) == 1 && read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  // The capture is the program's standard error while its death test runs.
  char capture[4096] = {};
  const std::string standard_error = "/proc/" + std::to_string(program) + "/fd/2";
  const ssize_t length = held ? readlink(standard_error.c_str(), capture, sizeof capture - 1) : -1;
  kill(-program, held ? SIGTERM : SIGKILL);
  int status = 0;
  // Its death test's child takes the signal with it.
  waitpid(program, &status, 0);

  const std::string path(capture, length > 0 ? length : 0);
  const bool in_folder = path.rfind(folder + "/", 0) == 0;
  // Where the capture was left outside the folder, this test removes it.
  if (!in_folder && path.find("gtest_captured_stream.") != std::string::npos)
    std::filesystem::remove(path);
  std::filesystem::remove_all(folder);

  ASSERT_TRUE(held) << "the program's death test never started";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM)
      << "the program did not end by the TERM (status " << status << ")";
  EXPECT_NE(path.find("gtest_captured_stream."), std::string::npos)
      << "the program's standard error, " << path << ", is no capture of the framework's";
  EXPECT_TRUE(in_folder) << "the capture " << path << " lay outside the TMPDIR " << folder
                         << ", where the TERM left it";
}

}  // namespace
