/*
 * Gives each entry of sounds its own AudioSource on the manager's object at creation; Play and
 * Stop then reach it by name. An entry added later has no source, so playing it does nothing and
 * logs nothing.
 */
#include "game/core/audio_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

#include <string>

namespace game {

void AudioManager::onCreate() {
    for (Sound& s : sounds) {
        auto& source = gameObject().add<eng::AudioSource>();
        source.clip = s.clip;
        source.volume = s.volume;
        source.pitch = s.pitch;
        source.loop = s.loop;
        source.priority = s.priority;
        source.group = s.audioOutputMixer;
        s.source = &source;
    }
}

// Music waits for the start because onCreate() must have made its source first.
void AudioManager::onStart() { Play(kMusic); }

// Searches in list order, so a second entry with the same name is never reached.
Sound* AudioManager::find(std::string_view name) {
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    // The game's own text, spaces and all (there are none).
    eng::log::warn("sound" + std::string(name) + "not found");
    return nullptr;
}

void AudioManager::Play(std::string_view name) {
    if (Sound* s = find(name); s && s->source) s->source->play();
}

void AudioManager::Stop(std::string_view name) {
    if (Sound* s = find(name); s && s->source) s->source->stop();
}

void AudioManager::PlayIn(eng::World& world, std::string_view name) {
    if (AudioManager* manager = world.findComponent<AudioManager>())
        manager->Play(name);
    else
        eng::log::warn("no AudioManager in the scene to play " + std::string(name));
}

}  // namespace game
