// Makes the game's pictures in an assets folder: the five instruction pages, printed in the
// game's own font and standard colours, and the end picture.
//   make_pictures ASSETS-FOLDER
#include <exception>
#include <iostream>
#include <string>

#include "end_screen.h"
#include "instruction_pages.h"
#include "instruction_text.h"
#include "platform/font.h"
#include "platform/palette.h"
#include "png_file.h"

namespace {

tools::PageStyle game_style() {
  tools::PageStyle style;
  style.glyph = [](uint8_t character) { return platform::kFont[character]; };
  const platform::Palette& palette = platform::standard_palette();
  for (size_t i = 0; i < palette.size(); ++i)
    style.palette[i] = {uint8_t(palette[i] >> 16), uint8_t(palette[i] >> 8), uint8_t(palette[i])};
  return style;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_pictures ASSETS-FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    const tools::PageStyle style = game_style();
    int number = 1;
    for (const tools::InstructionPage& page : tools::instruction_pages()) {
      // Only the first page is ever shown under the viewer's banner at the top.
      tools::write_png(folder + "/page" + std::to_string(number) + ".png",
                       tools::print_instruction_page(page, style, number == 1));
      ++number;
    }
    tools::write_png(folder + "/end-screen.png", tools::draw_end_screen(style));
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
