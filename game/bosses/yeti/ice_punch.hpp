#pragma once
// The Yeti's ice fist: bursts out of the floor or the ceiling of the character's world at the
// character's x, from a height and a turn that depend on where the character flies. Its clip sounds
// the punch and, at its end, returns the fist to its pool.
//
// Authoring: a pooled object; its Animator (on it or below it) has a clip that calls "PunchSound" and,
// at its end, "Over". Unturned, the fist strikes downward.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace game {

class character;

class IcePunch : public eng::Cloneable<IcePunch>, public IPooledObject {
public:
    eng::Ref<character> Cha;
    eng::Vec3 pos;

    // Where the fist comes from, for a character on that side at that height.
    struct Placement {
        float height;
        float degrees;  // about the screen axis
    };
    static Placement placementFor(bool chaTop, float chaHeight);

    // --- animation events ---
    void PunchSound();
    void Over();

    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;

private:
    void findCharacter();
};

}  // namespace game
