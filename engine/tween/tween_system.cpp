/*
 * Keeps running tweens in a vector of slots and moves each one forward once per animate call. A
 * slot goes from start, through its delay, to one read of the start value, then a write on each
 * step until the end value is written and the slot is released. Handles name a slot by index and
 * generation, so a released slot can serve a new tween without old handles reaching it. Getters
 * and setters may start or kill tweens in the middle of a step, so slots are looked up again after
 * them.
 */
#include "engine/tween/tween_system.hpp"

#include "engine/core/object.hpp"

namespace eng {

namespace {

float& component(Vec3& v, Axis a) { return a == Axis::X ? v.x : a == Axis::Y ? v.y : v.z; }

}  // namespace

Tween TweenSystem::start(TweenTarget target, Vec3 to, float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        // Growing past the reserved room moves the slots, so no Slot reference may be held across
        // a call that can start a tween.
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // A reused slot still has its last tween's settings, so they are all set again. The generation
    // stays as release left it, and the start value is filled in when the delay is over.
    s.active = true;
    s.started = false;
    s.realTime = false;
    s.curve = Ease::Linear;
    // The owner wins over the object; this one reference decides both when the tween dies and
    // which kill call finds it.
    s.life = Ref<Tracked>(target.owner ? target.owner : target.object);
    s.target = std::move(target);
    s.to = to;
    s.duration = duration;
    s.delay = 0;
    s.elapsed = 0;
    return Tween(this, index, s.generation);
}

// The pointer is good only until slots_ grows. A handle made at generation 3 finds nothing once
// release has raised the slot to 4, even if the slot is active again.
TweenSystem::Slot* TweenSystem::live(uint32_t slot, uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    Slot& s = slots_[slot];
    return s.active && s.generation == generation ? &s : nullptr;
}

// Call it once per live tween: a second call would list the slot as free twice, and two later
// tweens would then share it. Clearing the target also drops whatever its accessors captured.
void TweenSystem::release(uint32_t slot) {
    Slot& s = slots_[slot];
    s.active = false;
    ++s.generation;
    s.life.reset();
    s.target = TweenTarget{};
    free_.push_back(slot);
}

int TweenSystem::kill(const Tracked& target) {
    int killed = 0;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].active && slots_[i].life.get() == &target) {
            release(i);
            ++killed;
        }
    }
    return killed;
}

Vec3 TweenSystem::read(uint32_t slot) {
    TweenTarget& t = slots_[slot].target;
    switch (t.property) {
        case TweenProperty::Position:
        case TweenProperty::PositionAxis: return t.object->position();
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalPositionAxis: return t.object->localPosition();
        case TweenProperty::LocalScale: return t.object->localScale();
        case TweenProperty::Field: return {*t.field, 0, 0};
        case TweenProperty::Accessor: {
            // The getter is game code: it may start tweens (moving the slots), so it runs from outside them.
            const uint32_t generation = slots_[slot].generation;
            std::function<float()> get = std::move(t.get);
            const float v = get ? get() : 0.0f;
            // The getter may have killed its own tween and the slot may already serve another,
            // which must not receive this function.
            if (live(slot, generation)) slots_[slot].target.get = std::move(get);
            return {v, 0, 0};
        }
    }
    return {};
}

void TweenSystem::write(uint32_t slot, Vec3 v) {
    TweenTarget& t = slots_[slot].target;
    switch (t.property) {
        case TweenProperty::Position: t.object->setPosition(v); break;
        case TweenProperty::PositionAxis: {
            Vec3 p = t.object->position();
            // Only this axis is replaced in a freshly read position, so two tweens can drive x and
            // y of one object together. Moving y from (10, 0, 0) to -36 interpolates x towards 0
            // as well, but that x is dropped here.
            component(p, t.axis) = component(v, t.axis);
            t.object->setPosition(p);
            break;
        }
        case TweenProperty::LocalPosition: t.object->setLocalPosition(v); break;
        case TweenProperty::LocalPositionAxis: {
            Vec3 p = t.object->localPosition();
            component(p, t.axis) = component(v, t.axis);
            t.object->setLocalPosition(p);
            break;
        }
        case TweenProperty::LocalScale: t.object->setLocalScale(v); break;
        case TweenProperty::Field: *t.field = v.x; break;
        case TweenProperty::Accessor: {
            const uint32_t generation = slots_[slot].generation;
            // Moved out for the same reason as the getter: the slots may move or be released while
            // it runs. It is put back for the next step if the tween is still live.
            std::function<void(float)> set = std::move(t.set);
            if (set) set(v.x);
            if (live(slot, generation)) slots_[slot].target.set = std::move(set);
            break;
        }
    }
}

void TweenSystem::animate(World& world) {
    const float gameDelta = world.clock().deltaTime();
    const float realDelta = world.clock().unscaledDeltaTime();
    // By index, re-reading the slot after every read and write of the target: accessors are game code.
    const uint32_t count = static_cast<uint32_t>(slots_.size());
    // The count is taken before the loop, so tweens added in new slots by accessors wait for the
    // next frame. One that reuses a free slot further on is still stepped in this pass.
    for (uint32_t i = 0; i < count; ++i) {
        if (!slots_[i].active) continue;
        if (!slots_[i].life) {  // the target is gone, and its tweens with it
            release(i);
            continue;
        }
        Slot& s = slots_[i];
        const uint32_t generation = s.generation;
        s.elapsed += s.realTime ? realDelta : gameDelta;
        if (s.elapsed < s.delay) continue;
        if (!s.started) {
            s.started = true;
            const Vec3 from = read(i);
            if (!live(i, generation)) continue;
            slots_[i].from = from;
        }
        const Slot& now = slots_[i];
        // Time past the delay counts towards the run. With a delay of 0.5, a duration of 0.5 and
        // 0.6 elapsed, run is 0.1 and the progress 0.2.
        const float run = now.elapsed - now.delay;
        // Testing the duration first keeps a zero one out of the division below; such a tween
        // jumps to its end value on its first step after the delay.
        const bool done = now.duration <= 0 || run >= now.duration;
        const Vec3 value = done ? now.to : now.from + (now.to - now.from) * eng::ease(now.curve, run / now.duration);
        write(i, value);
        // The setter may have killed this tween already, and then the slot is no longer ours to
        // release.
        if (done && live(i, generation)) release(i);
    }
}

// --- the handle ---

Tween& Tween::delay(float seconds) {
    // On a dead or empty handle the setting is dropped silently, and the chain can still go on.
    if (auto* s = system_ ? system_->live(slot_, generation_) : nullptr) s->delay = seconds;
    return *this;
}

Tween& Tween::ease(Ease curve) {
    if (auto* s = system_ ? system_->live(slot_, generation_) : nullptr) s->curve = curve;
    return *this;
}

Tween& Tween::realTime(bool on) {
    if (auto* s = system_ ? system_->live(slot_, generation_) : nullptr) s->realTime = on;
    return *this;
}

bool Tween::alive() const { return system_ && system_->live(slot_, generation_); }

void Tween::kill() {
    if (system_ && system_->live(slot_, generation_)) system_->release(slot_);
}

}  // namespace eng
