#pragma once
// The scene's named sounds. Callers name a sound ("Coin", "RiftPass") and the manager plays or
// stops it; each sound has one source, so playing it again restarts it. Users find the manager by
// searching the scene for the component.

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AudioSource;
class World;
}  // namespace eng

namespace game {

struct Sound {
    std::string name;
    eng::AudioGroup audioOutputMixer = eng::AudioGroup::Sound;
    std::shared_ptr<const eng::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    int priority = 128;
    bool loop = false;
    eng::Ref<eng::AudioSource> source;  // made at the manager's creation
};

class AudioManager : public eng::Component {
public:
    static constexpr std::string_view kMusic = "musica alternativa XD";

    std::vector<Sound> sounds;

    void onCreate() override;
    void onStart() override;

    // The first sound of that name, from its beginning; a missing name is a warning and no sound.
    void Play(std::string_view name);
    void Stop(std::string_view name);

    // The scene's manager plays the name; a scene without one stays quiet.
    static void PlayIn(eng::World& world, std::string_view name);

private:
    Sound* find(std::string_view name);
};

}  // namespace game
