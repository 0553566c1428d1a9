#pragma once
// Creates a mage hand from "Prefabs/MageHand", one at a time.

#include "game/spawning/timed_template_spawner.hpp"

namespace game {

class MageHandSpawner : public TimedTemplateSpawner {
protected:
    std::string templatePath() const override { return "Prefabs/MageHand"; }
};

}  // namespace game
