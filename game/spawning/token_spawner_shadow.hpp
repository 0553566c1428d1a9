#pragma once
// Hands out the final battle's shadow tokens every 10 or 11 s, above and below the line, until the
// boss dies.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace game {

class ObjectPooler;

class TokenSpawnerShadow : public eng::Component {
public:
    std::string TokenTag = "ShadowToken";
    eng::Ref<ObjectPooler> myObjectPooler;
    bool SpawnTokens = true;

    void onStart() override;
    void update() override;

private:
    eng::Sequence SpawnShadowTokens(float low, float high);
};

}  // namespace game
