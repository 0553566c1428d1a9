/*
 * Packs what a tween should drive into a TweenTarget and hands it to the TweenSystem of the
 * target's world. Object tweens pass through onObject and carry the object, value tweens carry the
 * owning component, and both kinds end in startIn. No value changes here; the system reads and
 * writes the target while it animates.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_system.hpp"

namespace eng::tween {

namespace {

Tween startIn(World& world, TweenTarget target, Vec3 to, float duration) {
    if (auto* system = world.system<TweenSystem>()) return system->start(std::move(target), to, duration);
    // Static, so the warning is logged once for the whole run, whatever the world. The empty
    // handle has no system, which lets chained calls such as delay or ease do nothing.
    static bool warned = false;
    if (!warned) log::warn("tween started in a world without a TweenSystem; it does nothing");
    warned = true;
    return {};
}

Tween onObject(Object& target, TweenProperty property, Axis axis, Vec3 to, float duration) {
    TweenTarget t;
    t.property = property;
    t.axis = axis;
    t.object = &target;
    return startIn(target.world(), std::move(t), to, duration);
}

// The other two components never reach the target: for an axis property the system copies just the
// chosen one.
Vec3 onAxis(Axis axis, float value) {
    Vec3 v;
    (axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z) = value;
    return v;
}

}  // namespace

Tween move(Object& target, Vec3 to, float duration) {
    // Whole-vector properties ignore the axis, so X merely fills the parameter.
    return onObject(target, TweenProperty::Position, Axis::X, to, duration);
}

Tween move(Object& target, Axis axis, float to, float duration) {
    return onObject(target, TweenProperty::PositionAxis, axis, onAxis(axis, to), duration);
}

Tween moveLocal(Object& target, Vec3 to, float duration) {
    return onObject(target, TweenProperty::LocalPosition, Axis::X, to, duration);
}

Tween moveLocal(Object& target, Axis axis, float to, float duration) {
    return onObject(target, TweenProperty::LocalPositionAxis, axis, onAxis(axis, to), duration);
}

Tween scaleLocal(Object& target, Vec3 to, float duration) {
    return onObject(target, TweenProperty::LocalScale, Axis::X, to, duration);
}

Tween value(Component& owner, float* field, float to, float duration) {
    TweenTarget t;
    t.property = TweenProperty::Field;
    t.owner = &owner;
    // A plain pointer, read and written on later frames: it must stay valid for as long as the
    // owner lives.
    t.field = field;
    return startIn(owner.world(), std::move(t), {to, 0, 0}, duration);
}

Tween value(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
            float duration) {
    TweenTarget t;
    t.property = TweenProperty::Accessor;
    t.owner = &owner;
    t.get = std::move(get);
    t.set = std::move(set);
    return startIn(owner.world(), std::move(t), {to, 0, 0}, duration);
}

// Matches tweens started on the object itself. A value tween belongs to its component and runs on
// until that owner is killed.
int kill(Object& target) {
    auto* system = target.world().system<TweenSystem>();
    return system ? system->kill(target) : 0;
}

int kill(Component& owner) {
    auto* system = owner.world().system<TweenSystem>();
    return system ? system->kill(owner) : 0;
}

}  // namespace eng::tween
