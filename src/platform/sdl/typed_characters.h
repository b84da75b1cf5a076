// Characters typed in the keyboard's layout, as the bytes of the game's code page 437 text.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The bytes that the UTF-8 `text` types: printable ASCII as itself, other characters as their
// code page 437 byte; characters the code page lacks, and control characters, type nothing.
std::string typed_bytes(std::string_view text);

}  // namespace platform
