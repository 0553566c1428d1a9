#pragma once
// The Library's boss: a dragon living in one element at a time (1 fire, 2 ice, 3 electric) that
// leaves and returns through the portal of its element, follows the character between the worlds and
// attacks with each element's own moves. Its states' behaviours (wyrm_state_behaviours.hpp) choose the
// moves; the clips call the events below at their authored moments. Every move costs it health, so it
// dies in the end even if the player never hits it.

#include "game/bosses/common/boss.hpp"

#include <array>
#include <string>

namespace eng {
class SpriteRenderer;
}

namespace game {

class ObjectPooler;

class BossWyrm : public Boss {
public:
    static constexpr float kFullHealth = 150;
    static constexpr int kFire = 1, kIce = 2, kElectric = 3;

    int element = kFire;
    int currentElement = kFire;  // where the last change settled
    std::array<eng::Ref<eng::Object>, 3> portals;  // by element - 1
    // 0 the ice formation, 1 the fire breath, 2 the ice breath, 3 the electric rift
    std::array<eng::Ref<eng::Object>, 4> attacks;
    bool ice = false;       // the ice formation stands
    float iceTimer = 0;     // seconds it still stands
    float timeToChange = 0; // seconds until the next change of element
    bool isChanging = false;
    eng::Ref<eng::Object> container;  // the template's root: moved and turned over between the worlds
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string fireBallTag = "BossFireBall";
    std::string electricBallTag = "BossElectricBall";

    // The look of each element: "<sprite prefix><fire|ice|thunder>.svg" on each renderer.
    eng::Ref<eng::SpriteRenderer> bodyRenderer, headRenderer, wingRenderer;

    // --- animation events of the Wyrm's clips ---
    void Shoot();
    void Ray();
    void RiftAttack();
    void NewPortal();
    void DeactivatePortalAfterDeath();
    void Death();
    // Called by the portal's change clip.
    void ChangeElement();

    // Seconds of a fresh element and of a fresh ice formation, both ends included.
    float drawTimeToChange();
    float drawIceTimer();

    void onCreate() override;
    void update() override;

private:
    void showPortals();
    void triggerPortal(int elementOfPortal);
    void applySkin();
    void flashOnHit();

    int skinElement_ = 0;
    float flash_ = 0;
};

}  // namespace game
