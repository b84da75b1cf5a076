// The page routines: which page of the screen image is drawn on and which one is shown.
#pragma once

namespace game {

// Page roles: 0 the picture on screen; 1 the work page of the map redraw; 2 the clean
// unzoomed map; 3 the background of the current view; 5 the computer player's still view.
// Each routine selects (drawing page, visible page) on `screen_image`, which also makes it
// the screen again after the instructions viewer has shown its own.
void work_on_page0();        // 0, 0
void work_on_page1();        // 1, 0
void work_on_page2();        // 2, 0
void work_on_page3();        // 3, 0
void work_on_page5_show5();  // 5, 5

}  // namespace game
