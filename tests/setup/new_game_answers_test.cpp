// The new-game dialog's answers and the game they set up, out-of-range answers included.
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "setup/new_game.h"

namespace {

using namespace game;

// What the dialog must leave for one empire. The name is compared whole, with the blank put behind
// a typed one.
struct Empire {
  std::string name;
  float color;
  float rd;
};

struct Case {
  const char* what;
  std::vector<std::string> lines;  // every answer in order, then Enter for the hand-out
  // Cities left in play, counted by an x other than 0.
  int kept;
  float empires;
  float items;
  float delay;
  // 1 when every empire is named by typing, 2 after a deal to one, 7 after a deal to six, 0 in the
  // test game.
  float first_named;
  std::vector<Empire> named;  // empires 1, 2, ... as the dialog leaves them
};

// 31 cities, 12 empires, 50 items and a delay of 9 all lie above their ranges. The empire count is
// held to ten, so exactly ten pairs of name and colour must follow, or later answers would land on
// the wrong questions.
std::vector<std::string> ten_empires() {
  std::vector<std::string> lines{"31", "12", "50"};
  for (int e = 1; e <= 10; ++e) {
    lines.push_back("E" + std::to_string(e));
    lines.push_back(std::to_string(e + 1));
  }
  lines.insert(lines.end(), {"9", ""});
  return lines;
}

std::vector<Empire> ten_named() {
  std::vector<Empire> named;
  // Mirrors ten_empires: for empire 3 the script types E3 and 4, which leaves "E3 " in colour 4
  // with 10 points.
  for (int e = 1; e <= 10; ++e) named.push_back({"E" + std::to_string(e) + " ", e + 1.0f, 10});
  return named;
}

// The dealt empires 1 to 6, in that order. They have no points, against 10 for an empire named by
// typing.
const Empire kRed{"Red.", 4, 0}, kOgre{"Ogre.", 6, 0}, kAqua{"Aqua.", 3, 0}, kBluto{"Bluto.", 9, 0},
    kHunk{"HUNK ", 13, 0}, kKong{"KONG ", 15, 0};

class NewGameAnswersTest : public setup_test::DialogTest {};

TEST_F(NewGameAnswersTest, AnswersSetUpTheGameWithinTheRangesItCanHold) {
  // Halves go to the even whole number: 3.5 cities give 4, 2.5 empires give 2 and colour 7.5 gives
  // 8, while items and delay keep their 2.5. Counts of 0.4 and -0.5 both round to 0, the test
  // game, which needs no further answer.
  const Case cases[] = {
      {"empty answers take the defaults",
       {"", "2", "", "Ann", "4", "Bob.", "300", "", ""},
       30,
       2,
       2,
       1,
       1,
       {{"Ann ", 4, 10}, {"Bob. ", 255, 10}}},
      {"fractions are rounded where a whole number is needed",
       {"3.5", "2.5", "2.5", "A", "7.5", "B", "-3", "2.5", ""},
       4,
       2,
       2.5f,
       2.5f,
       1,
       {{"A ", 8, 10}, {"B ", 0, 10}}},
      {"answers above the ranges", ten_empires(), 30, 10, 11, 5, 1, ten_named()},
      {"answers below the ranges",
       {"0", "0.6", "-3", "", "", "-2", ""},
       30,
       1,
       1,
       0,
       1,
       {{" ", 0, 10}}},
      {"a count between 0 and 1 below a half is the test game",
       {"", "0.4"},
       30,
       2,
       1,
       0,
       0,
       {{".Pinky ", 13, 0}, {".Sissy ", 15, 0}}},
      {"minus a half rounds to the test game too",
       {"5", "-0.5"},
       5,
       2,
       1,
       0,
       0,
       {{".Pinky ", 13, 0}, {".Sissy ", 15, 0}}},
      {"a deal to one empire names the other five",
       {"", "-1", "", "B", "2", "C", "3", "D", "5", "E", "7", "F", "8", "0-5", ""},
       30,
       6,
       2,
       0,
       2,
       {kRed, {"B ", 2, 10}, {"C ", 3, 10}, {"D ", 5, 10}, {"E ", 7, 10}, {"F ", 8, 10}}},
      {"a deal to more than six empires deals to six and names none",
       {"12", "-40", "11", "abc", ""},
       12,
       6,
       11,
       0,
       7,
       {kRed, kOgre, kAqua, kBluto, kHunk, kKong}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs the start-up state afresh, and GoogleTest itself calls SetUp only once for
    // the whole test.
    SetUp();
    double t = device.now() + 0.5;
    for (const std::string& line : c.lines) t = answer({line}, t);

    run_new_game_dialog();

    EXPECT_EQ(cities_kept(), c.kept);
    EXPECT_EQ(empire_count, c.empires);
    EXPECT_EQ(items_per_city, c.items);
    EXPECT_EQ(human_delay, c.delay);
    EXPECT_EQ(first_named_empire, c.first_named);
    for (std::size_t i = 0; i < c.named.size(); ++i) {
      const int e = static_cast<int>(i) + 1;
      SCOPED_TRACE(e);
      EXPECT_EQ(empire_name(e), c.named[i].name);
      EXPECT_EQ(empire_color(e), c.named[i].color);
      EXPECT_EQ(rd_points(e), c.named[i].rd);
    }
    // No answer reaches the neutral empire or raises an error.
    EXPECT_EQ(empire_name(0), " Neutral's ");
    EXPECT_EQ(empire_color(0), 2);
    EXPECT_EQ(rd_points(0), 0);
    EXPECT_EQ(platform::pending_error_code(), 0);
    EXPECT_TRUE(device.records_of("box").empty());
  }
}

// Answers whose number is too large for the answer's type: the typed number refuses the keys
// that would overflow it, the delay's text takes what it is given.
std::vector<std::string> overflowing_answers() {
  return {"&H10000000000000000", "&O" + std::string(30, '7'), "1" + std::string(60, '0'),
          "1E99999"};
}

struct Question {
  const char* what;
  // Every answer in order, `answer` in its place; a negated empire count deals to six empires.
  std::vector<std::string> (*lines)(const std::string& answer, bool negated);
  // Read after the dialog has run. Both members are plain function pointers, so the lambdas in the
  // table cannot capture anything.
  float (*value)();
  float high, low;  // what it holds for an overflowing answer, and for the same one negated
};

TEST_F(NewGameAnswersTest, AnOverflowingAnswerIsHeldToTheQuestionsRangeWithoutAnError) {
  const Question questions[] = {
      {"cities",
       [](const std::string& a, bool) -> std::vector<std::string> {
         // An empire count of 0 starts the test game, so no more answers are needed. A negative
         // number of cities leaves all thirty, just as one that is too high does.
         return {a, "0"};
       },
       [] { return static_cast<float>(cities_kept()); }, 30, 30},
      {"empires",
       [](const std::string& a, bool negated) {
         // After a deal to six no names are asked; the three blanks answer items, delay and the
         // hand-out.
         if (negated) return std::vector<std::string>{"", a, "", "", ""};
         std::vector<std::string> lines = ten_empires();
         // The second answer is the empire count. It is held to 10, so the ten names and colours
         // behind it still fit.
         lines[1] = a;
         return lines;
       },
       [] { return empire_count; }, 10, 6},
      {"items per city",
       [](const std::string& a, bool) -> std::vector<std::string> {
         return {"", "1", a, "A", "4", "", ""};
       },
       [] { return items_per_city; }, 11, 1},
      {"colour",
       [](const std::string& a, bool) -> std::vector<std::string> {
         return {"", "1", "", "A", a, "", ""};
       },
       [] { return empire_color(1); }, 255, 0},
      {"delay",
       [](const std::string& a, bool) -> std::vector<std::string> {
         return {"", "1", "", "A", "4", a, ""};
       },
       [] { return human_delay; }, 5, 0},
  };
  for (const Question& q : questions) {
    for (const std::string& typed : overflowing_answers()) {
      for (const bool negated : {false, true}) {
        const std::string answer_typed = (negated ? "-" : "") + typed;
        SCOPED_TRACE(std::string(q.what) + ": " + answer_typed);
        SetUp();
        double t = device.now() + 0.5;
        for (const std::string& line : q.lines(answer_typed, negated)) t = answer({line}, t);

        run_new_game_dialog();

        EXPECT_EQ(q.value(), negated ? q.low : q.high);
        // A dialog that ended before taking its last answer would leave part of the script over.
        EXPECT_TRUE(device.script_done());
        EXPECT_EQ(platform::pending_error_code(), 0);
        EXPECT_TRUE(device.records_of("box").empty());
      }
    }
  }
}

TEST_F(NewGameAnswersTest, ClosingTheWindowWhileAnAnswerIsTypedEndsTheGameUnset) {
  answer({"12", "3"});
  // The 1 is typed without Enter, so it never becomes the answer: items_per_city stays 0, while
  // the 3 entered before it is already stored.
  device.type_at(2.5, "1");
  device.close_at(2.7);
  EXPECT_THROW(run_new_game_dialog(), platform::ProgramExit);
  EXPECT_EQ(empire_count, 3);
  EXPECT_EQ(items_per_city, 0);
  EXPECT_EQ(first_named_empire, 0);
}

}  // namespace
