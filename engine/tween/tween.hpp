#pragma once
// Tweens: a property of an object eased to an end value over a duration, after an optional delay.
//
//   eng::tween::scaleLocal(drop, {1.3f, 1.3f, 1}, 1).ease(eng::Ease::OutExpo);
//   eng::tween::moveLocal(chain, eng::Axis::Y, -36, 0.5f).delay(0.5f).ease(eng::Ease::InOutExpo);
//   eng::tween::value(group, &group.alpha, 1, 0.5f);      // a float field, e.g. a canvas group's alpha
//   eng::tween::kill(drop);                               // every tween of that target stops where it is
//
// The start value is read when the delay is over, so a tween queued behind another starts where the first
// one left off. The end value is written exactly at the end. A tween dies with its target (the object,
// or the owner given for a field). Game time by default; .realTime() keeps it going at time scale 0.
// The handle is for configuring right away and for asking alive(); it never dangles into another tween.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/ease.hpp"

#include <cstdint>
#include <functional>

namespace eng {

class Component;
class Object;
class TweenSystem;

enum class Axis { X, Y, Z };

class Tween {
public:
    Tween() = default;
    Tween& delay(float seconds);
    Tween& ease(Ease curve);
    Tween& realTime(bool on = true);
    bool alive() const;
    void kill();

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, uint32_t slot, uint32_t generation)
        : system_(system), slot_(slot), generation_(generation) {}
    TweenSystem* system_ = nullptr;
    uint32_t slot_ = 0, generation_ = 0;
};

namespace tween {
// Each starts on the TweenSystem of the target's world; with none there it logs and returns a dead handle.
Tween move(Object& target, Vec3 to, float duration);
Tween move(Object& target, Axis axis, float to, float duration);
Tween moveLocal(Object& target, Vec3 to, float duration);
Tween moveLocal(Object& target, Axis axis, float to, float duration);
Tween scaleLocal(Object& target, Vec3 to, float duration);
// A float that `owner` holds (a canvas group's alpha): the tween dies with the owner.
Tween value(Component& owner, float* field, float to, float duration);
Tween value(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration);
// Stops every tween of the target (an object, or the owner of tweened fields); how many there were.
int kill(Object& target);
int kill(Component& owner);
}  // namespace tween

}  // namespace eng
