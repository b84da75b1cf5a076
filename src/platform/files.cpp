// Finding the files the game names ("Sound\shields.wav") on this machine.
#include "platform/files.h"

#include <strings.h>
#include <unistd.h>
#include <filesystem>
#include <system_error>
#include <vector>

#ifndef GAME_SOURCE_ASSETS
#define GAME_SOURCE_ASSETS ""
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string g_extra_root;

// Follows the link to the running binary, so the result doesn't depend on the working directory;
// on failure it is an empty path, which resolve_game_file skips.
fs::path executable_dir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path{} : exe.parent_path();
}

// One component under `dir`: the exact name if present, else the first case-blind match.
bool find_component(const fs::path& dir, const std::string& part, fs::path& out) {
  std::error_code ec;
  if (fs::exists(dir / part, ec)) {
    out = dir / part;
    return true;
  }
  // A folder that can't be read ends the loop as no match. Directory order is unspecified, so
  // among names differing only in case either may win.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (strcasecmp(it->path().filename().c_str(), part.c_str()) == 0) {
      out = it->path();
      return true;
    }
  }
  return false;
}

// Walks the name down from `root`: "Sound\shields.wav" finds Sound first, then shields.wav inside
// it. Empty means not found.
std::string resolve_under(const fs::path& root, std::string_view name) {
  fs::path at = root;
  std::string part;
  auto step = [&]() {
    // A leading or doubled slash gives an empty component, which stays in the current folder.
    if (part.empty() || part == ".") return true;
    if (part == "..") return false;  // names stay inside their folder
    fs::path next;
    if (!find_component(at, part, next)) return false;
    at = next;
    part.clear();
    return true;
  };
  for (char c : name) {
    if (c == '\\' || c == '/') {
      if (!step()) return {};
    } else {
      part += c;
    }
  }
  // The last component has no slash after it to trigger its lookup.
  if (!step()) return {};
  std::error_code ec;
  return fs::is_regular_file(at, ec) ? at.string() : std::string{};
}

}  // namespace

// An empty root takes the extra folder out of the search.
void set_extra_search_root(std::string root) {
  g_extra_root = std::move(root);
}

std::string resolve_game_file(std::string_view name) {
  if (name.empty()) return {};
  // Order is priority: the first root holding the file wins.
  std::vector<fs::path> roots;
  if (!g_extra_root.empty()) roots.emplace_back(g_extra_root);
  roots.push_back(executable_dir());
  if (*GAME_SOURCE_ASSETS) roots.emplace_back(GAME_SOURCE_ASSETS);
  for (const auto& root : roots) {
    if (root.empty()) continue;
    std::string found = resolve_under(root, name);
    if (!found.empty()) return found;
  }
  return {};
}

}  // namespace platform
