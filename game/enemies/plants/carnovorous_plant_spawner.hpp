#pragma once
// The plant boss's leaf spawner: when told to start, it throws a sharp leaf every `respawnTime` seconds
// at a random height until more than `SpawnTimer` seconds have passed since the start.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace game {

class ObjectPooler;

class CarnovorousPlantSpawner : public eng::Component {
public:
    float respawnTime = 1;
    float SpawnTimer = 4;
    std::string sharpLeafTag = "SharpLeaf";
    eng::Ref<eng::Object> sourceTransform;  // what the leaves take as their thrower
    eng::Ref<ObjectPooler> myObjectPooler;

    void StartSpawning();

    void onStart() override;

private:
    eng::Sequence Burst();
};

}  // namespace game
