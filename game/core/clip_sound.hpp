#pragma once
// Plays one of the scene's named sounds when a clip of the object's animator calls an event: for a
// moment whose sound belongs to the picture (a blast, however it was set off) rather than to the
// code path that started it. Played again in the same frame, the named sound is still heard once.
//
// Authoring: added after the object's Animator (on the object or a child), with the event the clip
// calls and the sound's name in the scene's AudioManager.

#include "engine/core/component.hpp"

#include <string>

namespace game {

class ClipSound : public eng::Cloneable<ClipSound> {
public:
    std::string eventName;
    std::string soundName;

    void onCreate() override;
};

}  // namespace game
