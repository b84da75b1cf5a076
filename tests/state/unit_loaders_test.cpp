// The unit-record loaders: which field lands where, and what a bad triple does.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/errors.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"
#include "support/game_screen.h"
#include "support/game_test.h"

namespace {

using testing_support::GameTest;
using UnitLoaderTest = GameTest;
using ProbeLoaderTest = testing_support::GameScreenTest;

// The field numbers that the loaders copy; 9 and 10 are left out. Loader::to and probe_copies list
// their destinations in this order, so position 9 stands for field 11 and position 10 for field
// 12. A change here needs the same change in those lists.
constexpr std::array<int, 11> kCopied = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12};

// One loader with pointers to the global variables it reads and writes, so that a single test body
// can run for the acting unit and the victim alike.
struct Loader {
  const char* name;
  std::function<void(float, float, float)> set_triple;
  std::function<void()> load;
  std::array<float*, 11> to;  // in field order 0..8, 11, 12
  // Read back after a load to see that the loader left the subscripts it was given as they were.
  std::array<float*, 3> triple;
};

// The two entries differ in more than their prefix: the victim's position goes to point_x and
// point_y.
std::vector<Loader> acting_and_victim() {
  using namespace game;
  return {
      {"acting",
       [](float e, float k, float n) { acting_empire = e, acting_kind = k, acting_number = n; },
       load_acting_unit,
       {&acting_heading, &acting_x, &acting_y, &acting_load, &acting_fuel, &acting_carrier_number,
        &acting_carrier_kind, &acting_kills, &acting_guard, &acting_start_x, &acting_start_y},
       {&acting_empire, &acting_kind, &acting_number}},
      {"victim",
       [](float e, float k, float n) { victim_empire = e, victim_kind = k, victim_number = n; },
       load_victim_unit,
       {&victim_heading, &point_x, &point_y, &victim_load, &victim_fuel, &victim_carrier_number,
        &victim_carrier_kind, &victim_kills, &victim_guard, &victim_start_x, &victim_start_y},
       {&victim_empire, &victim_kind, &victim_number}},
  };
}

// Slot (e, k, n) gets 100 x tag + field in every field, so a value names where it came from.
void fill_slot(int e, int k, int n, int tag) {
  // Fields 9 and 10 are filled too, so a loader that took field 9 for field 11 would deliver 109
  // instead of 111 from a slot with tag 1.
  for (int f = 0; f <= 12; ++f) game::units(e, k, n, f) = static_cast<float>(100 * tag + f);
}

TEST_F(UnitLoaderTest, LoadersCopyElevenFieldsOfTheNamedSlotInFieldOrder) {
  for (const auto& l : acting_and_victim()) {
    game::reset_all_variables();
    fill_slot(3, 6, 10, 1);
    fill_slot(3, 6, 9, 2);  // neighbours that a wrong subscript would reach
    fill_slot(3, 6, 11, 3);
    fill_slot(3, 5, 10, 4);
    fill_slot(2, 6, 10, 5);
    l.set_triple(3, 6, 10);
    l.load();
    // The named slot has tag 1, so the values must be 100 to 108, 111 and 112. A value from 200 on
    // names the neighbour that was read instead: 201 would be field 1 of number 9.
    for (std::size_t i = 0; i < kCopied.size(); ++i)
      EXPECT_EQ(*l.to[i], 100 + kCopied[i]) << l.name << " field " << kCopied[i];
    EXPECT_EQ(*l.triple[0], 3) << l.name;
    EXPECT_EQ(*l.triple[1], 6) << l.name;
    EXPECT_EQ(*l.triple[2], 10) << l.name;
    EXPECT_EQ(platform::pending_error_code(), 0) << l.name;
  }
}

TEST_F(UnitLoaderTest, LoadersTakeTheMissileSlotAndRoundTheTripleToEven) {
  for (const auto& l : acting_and_victim()) {
    game::reset_all_variables();
    fill_slot(2, 8, 11, 1);
    fill_slot(2, 8, 10, 2);
    l.set_triple(2.5f, 8, 10.5f);  // 2.5 rounds to 2, 10.5 to 10
    l.load();
    // Position 1 is field 1, so 201 comes from slot (2, 8, 10). Rounding 10.5 up would give 101
    // from number 11, and rounding 2.5 up would give 0 from an empty slot.
    EXPECT_EQ(*l.to[1], 201) << l.name;
    l.set_triple(2, 8, 11);
    l.load();
    EXPECT_EQ(*l.to[1], 101) << l.name;
    EXPECT_EQ(platform::pending_error_code(), 0) << l.name;
  }
}

TEST_F(UnitLoaderTest, ATripleOutsideTheTableRecordsOneErrorAndLoadsZeros) {
  expect_error(9);
  struct Case {
    float e, k, n;
  } cases[] = {{1, 12, 0}, {12, 1, 0}, {1, 1, -1}, {1, 1, 12}};
  for (const auto& l : acting_and_victim()) {
    for (const auto& c : cases) {
      game::reset_all_variables();
      // The slots a clamped or zeroed subscript would fall back on hold values other than 0, so
      // such a fallback cannot pass for the expected zeros.
      fill_slot(0, 0, 0, 1);
      fill_slot(1, 1, 0, 2);
      // The reset leaves zeros behind, so the destinations are set to 7 to show that the loader
      // itself writes the zeros.
      for (float* to : l.to) *to = 7;
      l.set_triple(c.e, c.k, c.n);
      l.load();
      EXPECT_EQ(platform::pending_error_code(), 9) << l.name << " " << c.e << c.k << c.n;
      for (float* to : l.to) EXPECT_EQ(*to, 0) << l.name << " " << c.e << c.k << c.n;
    }
  }
}

// The scans' direct record access names the same slot as the checked table, fractions rounded
// to even, and nothing outside it.
TEST_F(UnitLoaderTest, AUnitRecordIsTheSlotTheTableNamesOrNothingOutsideIt) {
  expect_error(9);
  struct Case {
    float e, k, n;
    // The halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, while 11.6 becomes 12 and so
    // falls outside the table.
    int want_e, want_k, want_n;  // -1: outside
  } cases[] = {{0, 0, 0, 0, 0, 0},    {11, 11, 11, 11, 11, 11}, {3, 2, 7, 3, 2, 7},
               {2.5f, 1, 0, 2, 1, 0}, {1, 3.5f, 0, 1, 4, 0},    {1, 1, 10.4f, 1, 1, 10},
               {12, 1, 0, -1, 0, 0},  {1, -1, 0, -1, 0, 0},     {1, 1, 11.6f, -1, 0, 0}};
  for (const auto& c : cases) {
    game::reset_all_variables();
    const float* record = game::unit_record(c.e, c.k, c.n);
    if (c.want_e < 0) {
      EXPECT_EQ(record, nullptr) << c.e << " " << c.k << " " << c.n;
      EXPECT_EQ(platform::pending_error_code(), 9);
      continue;
    }
    // Addresses are compared, not values: the record has to be the table's own storage, beginning
    // at the heading, and a copy would not pass.
    EXPECT_EQ(record, &game::units(c.want_e, c.want_k, c.want_n, game::unit_field::heading));
    EXPECT_EQ(platform::pending_error_code(), 0);
  }
}

void set_probe(float e, float k, float n) {
  game::probe_empire = e, game::probe_kind = k, game::probe_number = n;
}

std::array<float*, 11> probe_copies() {
  using namespace game;
  return {&probe_heading,      &probe_x,      &probe_y,
          &probe_load,         &probe_fuel,   &probe_carrier_number,
          &probe_carrier_kind, &probe_kills,  &probe_guard,
          &probe_start_x,      &probe_start_y};
}

TEST_F(ProbeLoaderTest, ProbeLoaderCopiesTheSameFieldsAndLeavesPageZeroSelected) {
  game::empire_count = 3;
  fill_slot(3, 6, 10, 1);
  fill_slot(3, 6, 9, 2);
  // Other pages are selected first, so that page 0 afterwards is the loader's doing and not left
  // over from SetUp.
  platform::select_pages(2, 1);
  set_probe(3, 6, 10);
  game::load_probe_unit();
  const auto to = probe_copies();
  for (std::size_t i = 0; i < kCopied.size(); ++i)
    EXPECT_EQ(*to[i], 100 + kCopied[i]) << "field " << kCopied[i];
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
  EXPECT_EQ(platform::pending_error_code(), 0);
}

// The guard compares the probe as it stands, before any rounding, with the empires in play.
TEST_F(ProbeLoaderTest, ProbeGuardRefusesEmpiresAbovePlayAndNegativeKinds) {
  // With three empires in play, 3.25 is refused although it would round to 3, and a kind of -0.25
  // although it would round to 0. Empire 0, kind 0 and number 11 are accepted.
  struct Case {
    float empire, kind, number;
    bool refused;
  } cases[] = {
      {4, 1, 0, true},  {3.25f, 1, 0, true}, {1, -1, 0, true}, {1, -0.25f, 0, true},
      {3, 1, 0, false}, {0, 1, 0, false},    {1, 0, 0, false}, {1, 1, 11, false},
  };
  for (const auto& c : cases) {
    // Clears the units alone: a full reset would also release the screen image that SetUp made and
    // the loader's report is read from.
    game::units.fill(0);
    platform::select_pages(game::screen_image, 0, 0);
    platform::set_text_cursor(27, 1);
    // Blanks row 27, so that a report from an earlier case is not taken for this one's.
    platform::print_text(std::string(80, ' '), false);
    game::empire_count = 3;
    game::delay_unit = 10;
    // Empire 4 falls back to slot 0 and 3.25 is cut to 3. The kind filled is 1 throughout, so the
    // case with kind 0 loads zeros.
    fill_slot(c.empire < 4 ? static_cast<int>(c.empire) : 0, 1, static_cast<int>(c.number), 1);
    // Neither a filled slot (100 to 112) nor a cleared one (0) holds -7, so a destination that
    // still has it was not written.
    for (float* to : probe_copies()) *to = -7;
    set_probe(c.empire, c.kind, c.number);
    const double before = device.now();
    game::load_probe_unit();
    const double waited = device.now() - before;
    const std::string row = platform::read_page_text_row(0, 27);
    if (c.refused) {
      for (float* to : probe_copies()) EXPECT_EQ(*to, -7) << c.empire << "," << c.kind;
      // The string counts from 0 and the screen from 1, so index 19 is column 20.
      EXPECT_EQ(row.substr(19, 4), "pea2") << c.empire << "," << c.kind;
      // Ten delay units of 10 s, and the two alert tones.
      EXPECT_GE(waited, 100) << c.empire << "," << c.kind;
      EXPECT_LT(waited, 102) << c.empire << "," << c.kind;
    } else {
      EXPECT_NE(*probe_copies()[1], -7) << c.empire << "," << c.kind;
      EXPECT_EQ(row, std::string(80, ' ')) << c.empire << "," << c.kind;
      EXPECT_LT(waited, 1) << c.empire << "," << c.kind;
    }
    // A refusal is reported on the screen and not as a runtime error, so no code may be pending in
    // either case.
    EXPECT_EQ(platform::pending_error_code(), 0) << c.empire << "," << c.kind;
  }
}

TEST_F(ProbeLoaderTest, ProbeGuardReportNamesTheProbeAndItsScanAtRow27Column20) {
  game::empire_count = 6;
  game::probe_caller = 4;
  set_probe(7, -1, 3);
  game::load_probe_unit();
  // The report takes 16 characters from column 20: the mark, then empire 7, kind -1, number 3 and
  // the caller 4. The spaces before and after make up the 80 of the row.
  EXPECT_EQ(platform::read_page_text_row(0, 27),
            std::string(19, ' ') + "pea2 7 -1  3  4 " + std::string(80 - 19 - 16, ' '));
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
  // The line was ended: the next print starts on row 28.
  platform::print_text("x", false);
  EXPECT_EQ(platform::read_page_text_row(0, 28).substr(0, 1), "x");
}

}  // namespace
