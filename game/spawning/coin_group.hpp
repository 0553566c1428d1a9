#pragma once
// A pooled layout of coin and crystal tokens: each hand-out draws one of its layouts and hands out a
// token from the pool for every place in it, as its children.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

#include <string>
#include <vector>

namespace game {

class ObjectPooler;

class CoinGroup : public eng::Cloneable<CoinGroup>, public IPooledObject {
public:
    struct TokenPosition {
        std::string Name;
        std::vector<eng::Vec3> coinPositions;
        std::vector<eng::Vec3> crystalPositions;
        int ID = 0;
    };

    std::vector<TokenPosition> tokenPositions;
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string coinTag = "Coin";
    std::string crystalTip = "Crystal";

    // Both: the pool hands the group out for the first time before it first starts.
    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;

private:
    void place(const std::string& tag, const std::vector<eng::Vec3>& offsets);
};

}  // namespace game
