// The page routines: which page of the screen image is drawn on and which one is shown.
#include "display/pages.h"

#include "platform/pages.h"
#include "state/game_state.h"

namespace game {

void work_on_page0() {
  platform::select_pages(screen_image, 0, 0);
}

void work_on_page1() {
  platform::select_pages(screen_image, 1, 0);
}

void work_on_page2() {
  platform::select_pages(screen_image, 2, 0);
}

void work_on_page3() {
  platform::select_pages(screen_image, 3, 0);
}

void work_on_page5_show5() {
  platform::select_pages(screen_image, 5, 5);
}

}  // namespace game
