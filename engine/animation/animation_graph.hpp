#pragma once
// Animation graphs: states that play clips, the parameters that steer them and the transitions between
// them. Content builds them once in C++ and shares them between every animator that uses them.
//
// Authoring guide
// ---------------
// A clip is a length, a loop flag and a few keyframes per track; the animator blends linearly between
// keys (or holds each key, with Interpolation::Stepped). Keys are {seconds, value}. A handful of keys
// makes a still sprite feel alive:
//
//   // Squash and stretch on landing: wide and flat, then tall and thin, then rest.
//   auto land = eng::ClipBuilder("Land", 0.3f)
//       .scale({{0, {1, 1, 1}}, {0.08f, {1.25f, 0.8f, 1}}, {0.18f, {0.9f, 1.1f, 1}}, {0.3f, {1, 1, 1}}})
//       .build();
//
//   // Idle bob: the sprite floats up and down a tenth of a unit, forever.
//   auto idle = eng::ClipBuilder("Idle", 1.2f).loop()
//       .positionY({{0, 0}, {0.6f, 0.1f}, {1.2f, 0}})
//       .build();
//
//   // Hit flash: red tint on and off twice (stepped keys switch, they do not fade), then white.
//   auto hit = eng::ClipBuilder("Hit", 0.4f)
//       .color({{0, {1, 0.4f, 0.4f}}, {0.1f, eng::Color::white()}, {0.2f, {1, 0.4f, 0.4f}},
//               {0.3f, eng::Color::white()}}, eng::Interpolation::Stepped)
//       .event(0.4f, "Over")
//       .build();
//
// Other tracks: position (all three axes), positionX, rotationZ and rotationX (Euler degrees; 180 about
// x mirrors), alpha (the tint's alpha only), and sprites({{0, "sprites/a.svg"}, {0.1f, "sprites/b.svg"}})
// for image swaps. A clip only touches what it has tracks for: a state that should undo a flash keys the
// colour back to white itself.
//
// Events call every handler a component of the object registered on its Animator under that name
// (`animator.registerEvent("Attack", *this, [this] { attack(); })`, usually in onCreate). They fire once
// each time play passes their time, also when a long frame passes several, and once per loop.
//
// The graph: parameters first, then states (the first one is where play begins), behaviours right after
// the state they belong to, then transitions with their conditions right after each:
//
//   auto graph = eng::GraphBuilder()
//       .trigger("Spawn").trigger("Attack").trigger("Die").boolean("hasAttackedOnce").number("AttackType")
//       .state("Hidden", hidden)
//       .state("Spawn", spawn).behaviour<EnemySpawnBehaviour>()
//       .state("Idle", idle)
//       .state("Attack", attack)
//       .state("Die", die)
//       .transition("Hidden", "Spawn").when("Spawn")
//       .transition("Spawn", "Idle").exitTime(1)            // when the spawn clip has played once
//       .transition("Idle", "Attack").when("Attack").whenGreater("AttackType", 1.5f)
//       .transition("Attack", "Idle").exitTime(1)
//       .fromAnyState("Die").when("Die")
//       .build();
//
// Transitions are instant. A transition with an exit time waits until the state's normalized time reaches
// it (for a looping state below 1: each time a loop passes it); all its conditions must hold as well.
// Triggers stay set until a transition that tests them is taken; setting a set trigger changes nothing.
// Transitions from any state are tried first, and never lead back into the state that is playing.

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/state_behaviour.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ParameterType { Trigger, Bool, Float };

struct AnimationParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float initial = 0;  // bools and triggers: 0 or 1
};

struct TransitionCondition {
    enum class Test { IsSet, IsNotSet, Greater, Less };
    int parameter = 0;
    Test test = Test::IsSet;
    float threshold = 0;
};

struct AnimationTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized
    std::vector<TransitionCondition> conditions;
};

using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state then poses nothing
    std::vector<BehaviourFactory> behaviours;
};

struct AnimationGraph {
    std::vector<AnimationParameter> parameters;
    std::vector<AnimationState> states;             // states[0] is where play begins
    std::vector<AnimationTransition> transitions;   // from any state first, then in authored order

    int stateIndex(std::string_view name) const;      // -1 if none
    int parameterIndex(std::string_view name) const;  // -1 if none
};

class GraphBuilder {
public:
    GraphBuilder& trigger(std::string name);
    GraphBuilder& boolean(std::string name, bool initial = false);
    GraphBuilder& number(std::string name, float initial = 0);

    GraphBuilder& state(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    // Attaches a behaviour to the state added last.
    template <class B, class... Args>
    GraphBuilder& behaviour(Args... args) {
        return behaviourFactory(
            [args...]() -> std::unique_ptr<StateBehaviour> { return std::make_unique<B>(args...); });
    }
    GraphBuilder& behaviourFactory(BehaviourFactory make);

    GraphBuilder& transition(std::string from, std::string to);
    GraphBuilder& fromAnyState(std::string to);
    // Conditions and the exit time of the transition added last.
    GraphBuilder& when(std::string parameter);  // trigger set, or bool true
    GraphBuilder& whenNot(std::string boolParameter);
    GraphBuilder& whenGreater(std::string floatParameter, float threshold);
    GraphBuilder& whenLess(std::string floatParameter, float threshold);
    GraphBuilder& exitTime(float normalized);

    // Names that match nothing are logged and their transition is left out.
    std::shared_ptr<const AnimationGraph> build();

private:
    struct PendingCondition {
        std::string parameter;
        TransitionCondition::Test test;
        float threshold;
    };
    struct PendingTransition {
        std::string from, to;  // from empty: any state
        bool hasExitTime = false;
        float exitTime = 1;
        std::vector<PendingCondition> conditions;
    };
    GraphBuilder& condition(std::string parameter, TransitionCondition::Test test, float threshold);
    GraphBuilder& parameter(std::string name, ParameterType type, float initial);

    AnimationGraph graph_;
    std::vector<PendingTransition> transitions_;
};

}  // namespace eng
