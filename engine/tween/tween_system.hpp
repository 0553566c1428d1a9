#pragma once
// Steps every tween in the animate phase. Tweens live in reused slots, made ready when the system is:
// up to that many at once, starting, stepping and ending tweens allocate nothing (short accessors stay
// inline), even the first time a scene runs so many.

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

enum class TweenProperty { Position, PositionAxis, LocalPosition, LocalPositionAxis, LocalScale, Field, Accessor };

// What a tween drives. For Field and Accessor, `owner` is the lifetime that guards them.
struct TweenTarget {
    TweenProperty property = TweenProperty::LocalPosition;
    Axis axis = Axis::X;
    Object* object = nullptr;
    Tracked* owner = nullptr;
    float* field = nullptr;
    std::function<float()> get;
    std::function<void(float)> set;
};

class TweenSystem : public System {
public:
    // Room for the HUD's slides and fades and a busy stage's effects at once, so that a first silence
    // or a first hit flash mid-fight finds its slot there.
    static constexpr size_t kReadySlots = 64;

    explicit TweenSystem(size_t readySlots = kReadySlots) {
        slots_.reserve(readySlots);
        free_.reserve(readySlots);
    }

    // `to` holds the end value; single-number properties use its x.
    Tween start(TweenTarget target, Vec3 to, float duration);
    int kill(const Tracked& target);
    size_t activeCount() const { return slots_.size() - free_.size(); }

    void animate(World& world) override;

private:
    friend class Tween;
    struct Slot {
        uint32_t generation = 0;
        bool active = false;
        bool started = false;
        bool realTime = false;
        Ease curve = Ease::Linear;
        TweenTarget target;
        Ref<Tracked> life;
        Vec3 from, to;
        float duration = 0, delay = 0, elapsed = 0;
    };
    Slot* live(uint32_t slot, uint32_t generation);
    void release(uint32_t slot);
    Vec3 read(uint32_t slot);
    void write(uint32_t slot, Vec3 v);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace eng
