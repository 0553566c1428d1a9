#include "game/core/object_pooler.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/pooled_object.hpp"

#include <algorithm>

namespace game {

eng::Ref<ObjectPooler> ObjectPooler::Instance;

void ObjectPooler::onCreate() { Instance = this; }

void ObjectPooler::onStart() { fill(); }

void ObjectPooler::ApplyStageFilter(int levelCount, int lightPowerId, int darkPowerId) {
    for (pool& p : pools) {
        if (!p.allLevels && levelCount != p.LevelID) p.Instantiate = false;
        // After the stage rule, so a pool the run's power needs is filled in every stage.
        if (p.Power) {
            p.Instantiate = std::any_of(p.PowerIds.begin(), p.PowerIds.end(),
                                        [&](int id) { return id == lightPowerId || id == darkPowerId; });
        }
    }
}

void ObjectPooler::fill() {
    poolDictionary_.clear();
    eng::World& w = world();
    for (const pool& p : pools) {
        if (!p.Instantiate) continue;
        if (findQueue(p.tag)) {
            // A repeated tag would make one of the two pools unreachable; the first one wins.
            eng::log::warn("pool tag " + p.tag + " is configured twice; the second pool is left empty");
            continue;
        }
        if (!p.prefab) {
            eng::log::warn("pool " + p.tag + " has no template");
            continue;
        }
        eng::Object* container = nullptr;
        if (p.Parent) {
            container = &w.create(p.tag + " Container", &gameObject());
            container->setLocalPosition({});
        }
        Queue q;
        q.tag = p.tag;
        q.items.reserve(static_cast<size_t>(std::max(0, p.size)));
        for (int i = 0; i < p.size; ++i) {
            eng::Object& copy = w.instantiate(*p.prefab);
            copy.setActive(false);
            w.prepare(copy);  // its first hand-out then costs no more than the later ones
            if (container) copy.setParent(container, true);
            q.items.emplace_back(&copy);
        }
        poolDictionary_.push_back(std::move(q));
    }
}

const ObjectPooler::Queue* ObjectPooler::findQueue(std::string_view tag) const {
    for (const Queue& q : poolDictionary_)
        if (q.tag == tag) return &q;
    return nullptr;
}

eng::Object* ObjectPooler::SpawnFromPool(std::string_view tag, eng::Vec3 position, eng::Quat rotation, bool Parent,
                                         bool MultipleChildern) {
    Queue* q = const_cast<Queue*>(findQueue(tag));
    if (!q || q->items.empty()) {
        eng::log::info("pool With Tag: " + std::string(tag) + " doesn't exist");
        return nullptr;
    }
    // Copies are never destroyed by their users, but a scene change could take one; skip the gone.
    for (size_t tries = 0; tries < q->items.size(); ++tries) {
        eng::Object* copy = q->items[q->next].get();
        q->next = (q->next + 1) % q->items.size();
        if (!copy) continue;
        const bool takenOver = copy->activeSelf();
        copy->setActive(true);
        copy->setPosition(position);
        copy->setRotation(rotation);
        notify(*copy, Parent, MultipleChildern, takenOver);
        return copy;
    }
    return nullptr;
}

static IPooledObject* firstPooled(const eng::Object& o) {
    for (const auto& c : o.components())
        if (auto* p = dynamic_cast<IPooledObject*>(c.get())) return p;
    return nullptr;
}

static IPooledObject* firstPooledInActiveTree(const eng::Object& o) {
    if (IPooledObject* p = firstPooled(o)) return p;
    for (eng::Object* child : o.children())
        if (child->activeInHierarchy())
            if (IPooledObject* p = firstPooledInActiveTree(*child)) return p;
    return nullptr;
}

// A copy taken over while still out begins its new life without what its last one had running: a bomb's
// old fuse would blow up the new walk, a hand would throw twice, and every hand-out would leave one more
// timed sequence behind. A copy that was switched off had its sequences stopped then.
static void spawn(IPooledObject& pooled, bool takenOver) {
    if (takenOver)
        if (auto* c = dynamic_cast<eng::Component*>(&pooled)) c->stopAllSequences();
    pooled.OnObjectSpawn();
}

void ObjectPooler::notify(eng::Object& copy, bool parent, bool multipleChildren, bool takenOver) {
    if (!parent) {
        if (IPooledObject* p = firstPooled(copy)) spawn(*p, takenOver);
    } else if (multipleChildren) {
        for (size_t i = 0; i < copy.childCount(); ++i)
            if (IPooledObject* p = firstPooled(*copy.child(i))) spawn(*p, takenOver);
    } else if (IPooledObject* p = firstPooledInActiveTree(copy)) {
        spawn(*p, takenOver);
    }
}

std::vector<eng::Object*> ObjectPooler::copies(std::string_view tag) const {
    std::vector<eng::Object*> out;
    if (const Queue* q = findQueue(tag))
        for (size_t i = 0; i < q->items.size(); ++i) out.push_back(q->items[(q->next + i) % q->items.size()].get());
    return out;
}

}  // namespace game
