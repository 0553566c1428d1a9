/*
 * Each hand-out from the pool places and turns the fist by the character's position at that
 * moment. From there the clip's two events drive it: one plays the sound, the other switches the
 * object off.
 */
#include "game/bosses/yeti/ice_punch.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/yeti/names.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"

namespace game {

// With chaTop false, height 6 gives 7.728 unturned and height 3 gives 3.78 turned by 180. The
// comparisons are strict, so exactly 5 takes the turned placement, as exactly -5 does when chaTop
// is true.
IcePunch::Placement IcePunch::placementFor(bool chaTop, float chaHeight) {
    if (!chaTop) return chaHeight > 5 ? Placement{7.728f, 0} : Placement{3.78f, 180};
    return chaHeight > -5 ? Placement{-3.78f, 0} : Placement{-7.728f, 180};
}

void IcePunch::findCharacter() {
    if (!Cha)
        if (eng::Object* player = world().findWithTag(tags::kPlayer)) Cha = player->get<character>();
}

void IcePunch::onCreate() {
    findCharacter();
    if (eng::Animator* a = gameObject().getInChildren<eng::Animator>(true)) {
        a->registerEvent(yeti_names::kPunchSoundEvent, *this, [this] { PunchSound(); });
        a->registerEvent(yeti_names::kOverEvent, *this, [this] { Over(); });
    }
}

void IcePunch::onStart() { findCharacter(); }

void IcePunch::OnObjectSpawn() {
    findCharacter();
    const character* cha = Cha.get();
    if (!cha) return;  // no character to strike at: it bursts where the Yeti stands
    const eng::Vec3 at = cha->gameObject().position();
    const Placement p = placementFor(cha->top, at.y);
    // Depth stays the one the pool was given; only x comes from the character.
    pos = {at.x, p.height, gameObject().position().z};
    gameObject().setPosition(pos);
    gameObject().setRotation(eng::Quat::euler(0, 0, p.degrees));
}

void IcePunch::PunchSound() { AudioManager::PlayIn(world(), yeti_names::kPunchSound); }

void IcePunch::Over() { gameObject().setActive(false); }

}  // namespace game
