#pragma once
// A level in miniature: the state object, physics, the scene's sounds, and the character as a level
// scene authors it (tagged "Player", named "Character", on the character's physics layer), stepped
// at a fixed 60 frames per second.

#include "engine/physics/physics_system.hpp"
#include "game/core/audio_manager.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "state/state_fixture.hpp"

#include <functional>
#include <string>

namespace playertest {

inline constexpr double kFrame = 1.0 / 60.0;

class CharacterFixture : public statetest::StateFixture {
protected:
    eng::PhysicsSystem* physics = nullptr;
    game::GameStats* stats = nullptr;
    game::AudioManager* audio = nullptr;
    game::character* cha = nullptr;
    double frameTime = kFrame;  // every frame the fixture runs, the character's first one included

    void SetUp() override;
    // Physics, sounds and the state object in the current world (again after restart()).
    void buildLevel();

    // The character with its body, collider, sprite, animation and hit stop; `author` sets its fields
    // before it comes alive. The frame that follows runs its start-up.
    game::character& spawnCharacter(const std::function<void(game::character&)>& author = {});
    eng::Object& body() { return cha->gameObject(); }

    // An object the character runs into at its own position next physics step: a trigger box of
    // the given tag, name and layer.
    eng::Object& touch(const std::string& tag, const std::string& name = "thing", int layer = 0);
    // An enemy shot on the enemy-shot layer; `damage` < 0 leaves out the damage record.
    eng::Object& enemyShot(int damage = 1, bool poison = false, float poisonTime = 0);

    void frames(int n);
    void seconds(double realSeconds) { frames(static_cast<int>(realSeconds / frameTime + 0.5)); }
    bool playing(const std::string& sound) const;
};

}  // namespace playertest
