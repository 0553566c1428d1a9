#pragma once
// The end house of a stage: spawned in the world the character is in, at the first child of the
// spawner (normal world) or at the second, upside down (mirrored world).

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/templates.hpp"

namespace game {

class character;

class HouseSpawner : public eng::Component {
public:
    eng::Ref<character> cha;
    const eng::Template* housePrefab = nullptr;
    eng::Ref<eng::Object> spawn1, spawn2;

    void onStart() override;
    // Sets GameStats.spawnHouse; the house made, or nullptr without a template.
    eng::Object* spawnhouse();
};

}  // namespace game
