#pragma once
// The player's character: one per level scene, tagged "Player" and named "Character".
// The class is one component, implemented by concern:
//   character.cpp          start-up, frame step, rise and sink, rifts, contact dispatch
//   character_health.cpp   hearts, damage, shields, poison, revival and death
//   character_casting.cpp  the four cast entry points and the hold-power stops
//   game/powers/character_powers.cpp   what each power id fires (UsedPower)
// Field names are the game's own and are read by many other components.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/templates.hpp"
#include "game/state/rune.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
class Animator;
class LineRenderer;
class AudioSource;
class Text;
class Button;
}  // namespace eng

namespace game {

class DamageTime;
class ManaHandle;
class RipplePostProcessor;
class UIManager;
class ObjectPooler;
class Proyectile;
class HoldButton;
struct Power;

class character : public eng::Component {
public:
    // --- movement and worlds ---
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::SpriteRenderer> mySpriteRenderer;
    float upspeed = 1400.0f;  // rise force per second; its sign flips at each rift entry
    float speed = 2.0f;
    eng::Ref<eng::Animator> animator;
    bool top = false;          // in the mirrored world
    bool ForceFloat = false;
    bool RiftColition = false;
    eng::Ref<ManaHandle> mana;
    float maxspeed = 10.0f;
    float acceleration = 2.0f;
    bool hit = false;

    // --- counters ---
    float coins = 0;
    eng::Ref<eng::Text> CoinCounter;
    float crystal = 0;
    eng::Ref<eng::Text> CrystalCounter;

    // --- hearts ---
    int Health = 3;
    int NumOfHearts = 3;
    std::vector<eng::Ref<eng::Object>> hearts;

    bool hasPassedThroughRift = false;
    bool isUsingPower = false;
    bool silenced = false;
    bool shielded = false;
    bool DarkSilecend = false;
    bool LightSilenced = false;
    bool ShieldHealthAbsorb = false;

    const eng::Template* DamageEffect = nullptr;
    const eng::Template* BlockEffect = nullptr;
    const eng::Template* riftEffect = nullptr;
    const eng::Template* HealEffect = nullptr;
    eng::Ref<RipplePostProcessor> CamRipple;
    eng::Ref<eng::Object> DeathScreen;
    bool endlevel = false;

    // --- laser beams ---
    eng::Ref<eng::LineRenderer> LaserLight;
    eng::Ref<eng::LineRenderer> LaserDark;
    bool isUsinglaserLight = false;
    eng::Ref<eng::Object> StartLaserPos;
    eng::Ref<eng::Object> StartVFXLight, EndVFXLight, StartVFXDark, EndVFXDark;
    bool HoldPower = false;
    int LaserlayerMask = 0x8000;

    eng::Ref<eng::Object> FenixFeatherAnim;
    bool RuneShielded = false;
    eng::Ref<eng::Object> RuneShield;
    eng::Ref<eng::Object> ButtonDark, ButtonLight;
    bool invulnerableRiftActive = false;
    bool InvulnerableHitActive = false;

    // --- poison ---
    bool isPoisoned = false;
    float poisonTime = 0;
    eng::Ref<eng::Object> isPoisonedEffect;
    const eng::Template* PoisonDamageeffect = nullptr;
    eng::Color PosionDamageColor{0.55f, 1.0f, 0.35f, 1.0f};

    // --- kick ---
    eng::Ref<eng::Object> kickObject;
    float KickObjectTime = 1.0f;
    float maxKickObjectTime = 1.0f;

    eng::Ref<ObjectPooler> myObjectPooler;
    std::string radishMissleTag = "RadishMissle";
    std::string carrotMissleTag = "CarrotMissle";
    std::string kickReflectTag = "KickReflect";
    float LaserTimeCall = 0;
    eng::Ref<UIManager> MyUIManager;
    eng::Ref<eng::AudioSource> shieldBreakAudio;
    eng::Ref<eng::AudioSource> LaserSFX;
    bool LaserSFXPlaying = false;
    bool IsInmortal = false;

    // The level's way out to the main menu has begun: from now on the character writes nothing more of
    // the run into the state object and cannot be hurt, whatever the play behind the loading screen does.
    void LeaveLevel() { leavingLevel_ = true; }
    bool leavingLevel() const { return leavingLevel_; }

    // --- rise and sink, bound to the full-screen hold control ---
    void Float();
    void Fall();
    void SetSavedStats();

    // --- health ---
    void LoseHealth(int damage, float colorR, float colorG, float colorB, float colorA, bool hit, float minSize,
                    float maxSize);

    // --- casting ---
    void LightPower();
    void DarkPower();
    void LightPowerHold();
    void DarkPowerHold();
    void LightPowerHoldStop();
    void DarkPowerHoldStop();
    void ResetUsingPower();
    void UsedPower(int id, float damage);

    // --- sequences other components start ---
    void StartInvulnerablePower();

    // Copies of each hit, block, rift, heal and poison effect made before play: a busy stage lands hits,
    // blocks and a rift within one effect's short life, and none of them may build a copy mid-play.
    static constexpr size_t kEffectCopiesReady = 4;
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

private:
    // character.cpp
    void enterRift();
    void exitRift();
    void carryOverTheLine();
    void grantAlternateWorldsItems();
    void moveForward(float dt);
    void updateKickVisual(float dt);
    void turnBeamVisualsOff();
    void showCounters();
    void spawnHealEffect();  // on the character, for a heart picked up or a blocked shot that heals
    static bool runeEquipped(Rune rune);
    // character_casting.cpp: the HUD links of casting, found at start-up (power buttons, mana bars,
    // HUD manager), and the HUD's mana in use after a rift.
    void linkCastingHud();
    void showManaInUse();
    bool tapCast(const Power* power, bool affordable);
    bool holdFrame(const Power* power, float available, bool sideSilenced, bool light);
    void showBeam(const eng::Ref<eng::LineRenderer>& beam, const eng::Ref<eng::Object>& startEffect,
                  const eng::Ref<eng::Object>& endEffect);
    void endHold(const eng::Ref<eng::LineRenderer>& beam, const eng::Ref<eng::Object>& startEffect,
                 const eng::Ref<eng::Object>& endEffect, eng::Ref<HoldButton>& control, std::string_view controlPath);
    eng::Ref<HoldButton> lightHold_, darkHold_;  // the hold controls a stop resets, found on first use
    bool leavingLevel_ = false;
    // From a rift's entry until the character is clear of the line on its new world's side.
    bool crossingLine_ = false;
    eng::Ref<eng::Collider> solid_;  // what meets the line and the ceilings, found at start-up
    // game/powers/character_powers.cpp: UsedPower's work. False when the cast fired nothing because its
    // pool is missing; the entry point then takes no mana.
    bool firePower(int id, float damage);
    bool fireVolley(std::string_view tag, std::span<const eng::Vec2> offsets, int id, float damage);
    bool fireKick(int id);
    void raiseDefence(int id);
    void beamStep(int id, float damage);
    eng::Object* spawnProjectile(std::string_view tag, eng::Vec2 offset);
    // character_health.cpp
    void updateHearts();
    void checkDeath();
    void updatePoison();
    void hitByEnemy(eng::Object& other);
    // The poison rule at the end of a cast: the light tap spares a heart while ShieldHealthAbsorb is set;
    // the other casts always cost one and show the poison damage effect.
    void poisonOnLightCast();
    void poisonCostsAHeart();
    void setEnemyContacts(bool on);
    eng::Ref<DamageTime> damageTime_;
    eng::Sequence GetInvulnerable();
    eng::Sequence Flashing();
    eng::Sequence GetInvulnerableRift();
    eng::Sequence GetInvulnerableEndLevel();
    eng::Sequence GetInvulnerablePower();
    eng::Sequence Death();
    bool deathHandled_ = false;         // the death sequence runs once per death
    bool endLevelInvulnerable_ = false;  // the end-of-stage window has begun
};

}  // namespace game
