#pragma once
// Plays an animation graph on its object: steps the current state's clip, fires its events, follows
// transitions, and poses the object's local transform and its SpriteRenderer (sprite and tint).
// Stepped by the AnimationSystem in the animate phase; a deactivated animator starts over from the
// graph's first state with its parameters reset when it is next active (pooled objects rely on it).

#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animation_overrides.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SpriteRenderer;

enum class AnimatorUpdateMode {
    Normal,        // game time: stands still at time scale 0
    UnscaledTime,  // real time: plays on at time scale 0 (a death screen over a frozen game)
};

class Animator : public Cloneable<Animator> {
public:
    std::shared_ptr<const AnimationGraph> graph;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    Animator() = default;
    // A copy takes the authored setup; play state and event handlers belong to the original.
    Animator(const Animator& other);
    // Takes the authored setup of another and starts over unbound, keeping this one's buffers.
    Animator& operator=(const Animator& other);

    // --- parameters (unknown names are logged once and ignored) ---
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name);
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name);

    // --- states ---
    // Leaves the current state and enters the named one from its start.
    void play(std::string_view stateName);
    // Back to the graph's first state and the parameters' first values, as when the object was first
    // shown: for a pooled object handed out again without having been put away.
    void startOver();
    // Empty before the graph is set.
    std::string_view currentStateName() const;
    bool isInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // Seconds in the current state over its clip's length; counts loops (2.5 = half way into the third).
    float normalizedTime() const;

    // --- skins ---
    // Swaps the clips the states play; the state and its place in it are kept. The same set again is a
    // no-op; nullptr returns to the graph's own clips.
    void setOverrides(std::shared_ptr<const AnimationOverrides> overrides);
    const AnimationOverrides* overrides() const { return overrides_.get(); }

    // --- events ---
    // Calls fn whenever a clip event named `method` fires, while `owner` lives. A recycled copy that
    // registers again takes over the places (and the room for the names) of its last life.
    void registerEvent(std::string_view method, const Component& owner, std::function<void()> fn);

    // One step of play; the AnimationSystem calls it with the frame's delta for the update mode.
    void step(float dt, float colorKeyStrength = 1);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    // Keeps places for event handlers and, unless bound already, binds the graph once and lets go
    // again, keeping the room.
    void prepare() override;

private:
    struct EventHandler {
        std::string method;
        Ref<const Component> owner;
        std::function<void()> fn;
    };
    struct BehaviourRange {
        size_t first = 0, count = 0;
    };

    bool bind();
    void restart();
    int parameter(std::string_view name);
    void changeState(int state);
    void enterCurrent();
    void exitCurrent();
    void callUpdate();
    const AnimationClip* clipOf(int state) const;
    float lengthOf(int state) const;
    void resolveClips();
    void fireEvents(double from, double to, bool includeFrom);
    void fire(const std::string& method);
    bool exitTimeReached(const AnimationTransition& t, double fromNorm, double toNorm) const;
    bool conditionsHold(const AnimationTransition& t) const;
    bool takeTransition(double fromNorm, double toNorm);
    void applyPose();
    float colorKeyStrength_ = 1;  // the system's, for this step
    // True the first time a problem is met, so each is logged once per animator.
    bool firstTime(std::string_view key);

    const AnimationGraph* bound_ = nullptr;
    std::shared_ptr<const AnimationOverrides> overrides_;
    std::vector<float> values_;
    std::vector<const AnimationClip*> clips_;  // per state, after overrides
    std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
    std::vector<BehaviourRange> behaviourRanges_;  // per state
    std::deque<EventHandler> handlers_;            // a deque: handlers may register more while firing
    std::vector<std::string> warned_;
    Ref<SpriteRenderer> sprite_;
    Vec3 euler_{};              // the rotation last written, as Euler degrees (quaternions lose flips)
    bool eulerKnown_ = false;
    int current_ = -1;
    double time_ = 0;           // seconds in the current state
    bool entered_ = false;      // the current state's enter calls have run
    bool fresh_ = true;         // no step since the state began: events at its start are still due
    unsigned changes_ = 0;      // state changes, restarts and skin swaps, so loops notice them
    bool registered_ = false;
};

}  // namespace eng
