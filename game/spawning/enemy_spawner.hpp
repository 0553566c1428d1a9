#pragma once
// The group spawner: creates one whole group of enemies from a "Prefabs/" template at a time, as a
// child of its container, and waits until the container is empty before drawing the next one.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/template_choices.hpp"

#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {

class character;

class EnemySpawner : public eng::Component {
public:
    float spawnTime = 0;
    bool enemy = false;     // a group is out and the timer is stopped
    int enemyType = 0;      // index into enemyName of the next group
    float enemyCount = 0;   // live enemies of the current group, as they report themselves
    std::vector<std::string> enemyName;  // group templates below "Prefabs/"
    bool enemies = false;   // the current group was created and is not yet cleared
    eng::Ref<character> Cha;
    eng::Ref<eng::Object> enemyContainer;

    static constexpr float kMinWait = 3, kMaxWait = 6;

    void SetEnemyCount(int count) { enemyCount = static_cast<float>(count); }
    void OneDown() { enemyCount -= 1; }

    // A spawner that waits inactive in a scene made ready ahead (a second phase) makes its groups then.
    void prepare() override;
    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void drawNext();
    eng::TemplateChoices groups_{"Prefabs/"};
};

// The spawner an enemy at this height reports to: "Enemy Spawner (Up)" above the line y = 0,
// "Enemy Spawner (Down)" below it, and none on the line itself.
EnemySpawner* spawnerForHeight(const eng::World& world, float y);

}  // namespace game
