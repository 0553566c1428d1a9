#pragma once
// The scene's tagged pools: every copy is made at the scene's start and handed out in turn.
// The pool never grows; when every copy is out, the oldest hand-out is taken over (its pooled
// component's running sequences stop before it is notified again).

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/templates.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ObjectPooler : public eng::Component {
public:
    struct pool {
        bool Parent = false;        // copies gathered under "<tag> Container"
        std::string tag;
        const eng::Template* prefab = nullptr;
        int size = 0;
        bool Instantiate = true;    // filled at the stage's start (the stage filter may clear it)
        std::vector<int> PowerIds;  // power ids that need this pool
        bool Power = false;         // filled only when the run's light or dark power is in PowerIds
        bool allLevels = true;
        int LevelID = 1;            // the stage that needs it when allLevels is false
    };

    std::vector<pool> pools;

    // The pooler made last; reads as empty once its scene is gone, so every user checks it.
    static eng::Ref<ObjectPooler> Instance;

    // Clears Instantiate on the pools this stage and this run's powers do not need. Runs before the fill.
    void ApplyStageFilter(int levelCount, int lightPowerId, int darkPowerId);

    // The next copy of the pool, active, at the given place and notified; nullptr for an unknown tag.
    eng::Object* SpawnFromPool(std::string_view tag, eng::Vec3 position, eng::Quat rotation, bool Parent = false,
                               bool MultipleChildern = false);

    bool hasPool(std::string_view tag) const { return findQueue(tag) != nullptr; }
    // The copies of a pool in hand-out order (tests and debugging).
    std::vector<eng::Object*> copies(std::string_view tag) const;

    void onCreate() override;
    void onStart() override;

private:
    struct Queue {
        std::string tag;
        std::vector<eng::Ref<eng::Object>> items;
        size_t next = 0;  // the front of the queue; handing out rotates it, which is all the queue does
    };
    const Queue* findQueue(std::string_view tag) const;
    void fill();
    static void notify(eng::Object& copy, bool parent, bool multipleChildren, bool takenOver);

    std::vector<Queue> poolDictionary_;
};

}  // namespace game
