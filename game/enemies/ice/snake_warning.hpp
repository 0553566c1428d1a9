#pragma once
// The sign that marks a snake's lane: it flashes ten times over 2 s, sounding each time, and then lets
// the snake out 30 units ahead of itself, in the same lane, and goes back to its pool.
//
// Authoring: a pooled object with the sign's SpriteRenderer on itself and, optionally, an arrow's
// (`ArrowSpriteRenderer`) on a child.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

#include <string>

namespace eng {
class SpriteRenderer;
}

namespace game {

class ObjectPooler;

class SnakeWarning : public eng::Cloneable<SnakeWarning>, public IPooledObject {
public:
    eng::Ref<eng::SpriteRenderer> mySpriteRenderer;
    eng::Ref<eng::SpriteRenderer> ArrowSpriteRenderer;
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string SnakeTag = "Snake";

    static constexpr int kFlashes = 10;
    static constexpr float kHalfFlash = 0.1f;
    static constexpr float kDimAlpha = 0.4f;
    static constexpr eng::Color kArrowTint{0.5f, 1, 1, 1};
    static constexpr eng::Vec3 kSnakeAhead{30, 0, 0};

    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;

private:
    eng::Sequence Flashing();
    void links();
    void show(float alpha);
};

}  // namespace game
