#pragma once
// Hands out pooled coin groups every 5 or 6 s, above and below the line, until the boss dies or the
// end house comes.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace game {

class ObjectPooler;

class TokenSpawnerPool : public eng::Component {
public:
    bool spawnCoins = true;
    eng::Ref<ObjectPooler> myObjectpooler;
    std::string CoinGroupTag = "coinGroupTag";

    void onStart() override;

private:
    // +1 for the upper half, -1 for the lower one.
    eng::Sequence SpawnGroups(float side);
};

}  // namespace game
