// The message printer aimed at one page, or at every page that the panel is copied from.
#include "display/messages.h"
#include "display/pages.h"
#include "state/game_state.h"

namespace game {

void show_message_on_page0() {
  work_on_page0();
  show_message();
}

void show_prompt_on_page0(const std::function<void()>& wait_for_player) {
  work_on_page0();
  show_prompt(wait_for_player);
}

void show_message_on_page1() {
  work_on_page1();
  show_message();
}

void show_message_on_page2() {
  work_on_page2();
  show_message();
}

void show_message_on_page3() {
  work_on_page3();
  show_message();
}

// Each print empties `message_text`, so the caller's text is put back before every page
// after the first; the printer itself restores `message_code`.
void show_message_on_all_pages() {
  message_text_saved = message_text;
  show_message_on_page3();
  message_text = message_text_saved;
  show_message_on_page2();
  message_text = message_text_saved;
  show_message_on_page1();
  message_text = message_text_saved;
  show_message_on_page0();
}

}  // namespace game
