#include "game/spawning/coin_group.hpp"

#include "engine/core/world.hpp"
#include "game/core/object_pooler.hpp"

#include <algorithm>

namespace game {

void CoinGroup::onCreate() {
    myObjectPooler = ObjectPooler::Instance;
    // Tokens taken in stay children once collected, until another group takes them, so a group may
    // come to hold every token of the pools: room for that, so taking them in never allocates.
    size_t most = 0;
    for (const TokenPosition& t : tokenPositions)
        most = std::max(most, t.coinPositions.size() + t.crystalPositions.size());
    if (const ObjectPooler* pool = myObjectPooler.get())
        most = std::max(most, pool->copies(coinTag).size() + pool->copies(crystalTip).size());
    gameObject().reserveChildren(gameObject().childCount() + most);
}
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
