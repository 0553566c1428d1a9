#pragma once
// Left on some authored objects from an earlier way of saving; it does nothing.

#include "engine/core/component.hpp"

namespace game {

class SaveObject : public eng::Component {};

}  // namespace game
