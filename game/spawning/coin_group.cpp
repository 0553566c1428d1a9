#include "game/spawning/coin_group.hpp"

#include "engine/core/world.hpp"
#include "game/spawning/object_pooler.hpp"

namespace game {

void CoinGroup::onCreate() { myObjectPooler = ObjectPooler::Instance; }
void CoinGroup::onStart() { myObjectPooler = ObjectPooler::Instance; }

void CoinGroup::OnObjectSpawn() {
    if (tokenPositions.empty()) return;
    const int layout = world().random().range(0, static_cast<int>(tokenPositions.size()) - 1);
    const TokenPosition& t = tokenPositions[static_cast<size_t>(layout)];
    place(coinTag, t.coinPositions);
    if (!t.crystalPositions.empty()) place(crystalTip, t.crystalPositions);
}

void CoinGroup::place(const std::string& tag, const std::vector<eng::Vec3>& offsets) {
    ObjectPooler* pool = myObjectPooler.get();
    if (!pool) return;
    eng::Object& group = gameObject();
    for (const eng::Vec3& offset : offsets) {
        eng::Object* token = pool->SpawnFromPool(tag, group.position(), {});
        if (!token) continue;
        token->setParent(&group, true);
        token->setLocalPosition(token->localPosition() + offset);
        token->setActive(true);
    }
}

}  // namespace game
