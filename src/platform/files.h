// Finding the files the game names ("Sound\shields.wav") on this machine.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Beside the executable first, then the source tree's assets; "\" separates components and
// each component matches without regard to letter case. "" when the file is not found.
std::string resolve_game_file(std::string_view name);

// For tests: search this folder before the usual ones ("" to stop).
void set_extra_search_root(std::string root);

}  // namespace platform
