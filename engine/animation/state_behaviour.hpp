#pragma once
// Code attached to a state of an animation graph. Each animator gets its own instances, so a behaviour
// may keep links it found (through animator.gameObject() or animator.world()) between calls.

namespace eng {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    // On a transition the old state's behaviours leave before the new state's enter.
    virtual void onStateEnter(Animator&) {}
    // Every animation step while the state plays, after its events and transitions.
    virtual void onStateUpdate(Animator&) {}
    virtual void onStateExit(Animator&) {}
};

}  // namespace eng
