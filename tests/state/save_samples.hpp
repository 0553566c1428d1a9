#pragma once
// Records used across the save tests: one whose every field differs from a new record's.

#include "game/state/save_record.hpp"

namespace statetest {

// Every field set to a value no default has, including extreme floats and a negative date.
game::SaveRecord fullRecord();

}  // namespace statetest
