// The instructions viewer: the five scrolling picture pages, at start and from the command bar.
#pragma once

namespace game {

// Shows the instructions on the viewer's own screen image, scrolled with Up and Down, until Esc;
// then the alert tone, automatic presentation on again, the viewer's images released and the
// game's screen image the screen again, its pages as they were.
void show_instructions();

}  // namespace game
