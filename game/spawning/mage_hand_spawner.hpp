#pragma once
// Creates a mage hand from "Prefabs/MageHand", one at a time.

#include "game/spawning/timed_template_spawner.hpp"

namespace game {

class MageHandSpawner : public TimedTemplateSpawner {
protected:
    const std::vector<std::string>& templateNames() const override {
        static const std::vector<std::string> hand{"MageHand"};
        return hand;
    }
    size_t nextTemplate() const override { return 0; }
};

}  // namespace game
