// The words of the game's five instruction pages.
#pragma once

#include <string>
#include <vector>

namespace tools {

// One page: its height in pixels and its lines of text. In a line "^" and a hex digit
// switch the colour of what follows to that palette index; a line starts in colour 7.
struct InstructionPage {
  int height;
  std::vector<std::string> lines;
};

const std::vector<InstructionPage>& instruction_pages();

}  // namespace tools
