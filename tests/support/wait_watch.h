// What the screen shows while the game waits for the player: the visible page sampled on the
// test clock, each sample sorted by whether the game was waiting for the player then.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "platform/presentation.h"
#include "platform/text.h"

namespace testing_support {

// What the screen shows now: `text` somewhere in text row `row`, and the colour of a pixel.
inline bool row_on_view_holds(int row, const std::string& text) {
  return platform::read_page_text_row(platform::visible_page_number(), row).find(text) !=
         std::string::npos;
}
inline int pixel_on_view(int x, int y) {
  return platform::screen_page(platform::visible_page_number()).pixels[y * 640 + x];
}

class WaitWatch {
 public:
  // Where the wait watched waits for the player: in its naps for the player, or also while the
  // notes and tones that pace its passes play.
  enum class Waits { InNaps, InNapsAndSounds };

  // Looks every `step` seconds from `from` to `to` whether `shown` holds on the visible page.
  WaitWatch(platform::HeadlessDevice& device, double from, double to, std::function<bool()> shown,
            Waits waits = Waits::InNaps, double step = 0.007)
      : counts_(std::make_shared<Counts>()) {
    for (double t = from; t <= to; t += step) {
      device.at(t, [&device, shown, waits, t, counts = counts_] {
        if (counts->over) return;
        const bool waiting = platform::game_waiting_for_player() ||
                             (waits == Waits::InNapsAndSounds && sounding(device));
        const bool now_shown = shown();
        (waiting ? counts->waiting : counts->busy)[now_shown ? 1 : 0] += 1;
        if (now_shown && !counts->shown_since) counts->shown_since = counts->samples > 0 ? t : -1;
        if (!now_shown && counts->shown_since) {
          if (*counts->shown_since >= 0) counts->showings.push_back(t - *counts->shown_since);
          counts->shown_since.reset();
        }
        ++counts->samples;
      });
    }
  }
  WaitWatch(const WaitWatch&) = delete;
  WaitWatch& operator=(const WaitWatch&) = delete;
  // Samples still scripted when the watch is gone look no more.
  ~WaitWatch() { counts_->over = true; }

  // Samples taken while the game waited for the player, and those of them that missed what must
  // be shown.
  int waiting() const { return counts_->waiting[0] + counts_->waiting[1]; }
  int waiting_without() const { return counts_->waiting[0]; }
  // How long each time it was shown lasted, to the sampling step: those begun and ended in the
  // span.
  const std::vector<double>& showings() const { return counts_->showings; }

 private:
  struct Counts {
    int waiting[2] = {0, 0}, busy[2] = {0, 0};
    int samples = 0;
    std::optional<double> shown_since;  // -1 for a showing already on at the first sample
    std::vector<double> showings;
    bool over = false;
  };
  // A note or a tone, recorded as "<Hz> Hz <seconds> s" or "<Hz> Hz <ticks> ticks", sounds from
  // its start to its end.
  static bool sounding(platform::HeadlessDevice& device) {
    const double now = device.now();
    for (const auto& r : device.records()) {
      if (r.kind != "note" && r.kind != "tone") continue;
      double hz = 0, length = 0;
      char unit[8] = {};
      if (std::sscanf(r.detail.c_str(), "%lf Hz %lf %7s", &hz, &length, unit) != 3) continue;
      const double seconds = std::string(unit) == "ticks" ? length / 18.2 : length;
      if (r.at <= now && now <= r.at + seconds) return true;
    }
    return false;
  }
  std::shared_ptr<Counts> counts_;
};

}  // namespace testing_support
