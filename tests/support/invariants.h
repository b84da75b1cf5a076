// What the game's tables must always make true between turns: a check that later rules extend.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// One line for every broken rule, naming the slot; empty when the tables are sound.
std::vector<std::string> table_invariant_violations();

}  // namespace testing_support
