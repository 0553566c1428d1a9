#pragma once
// The character's two skins: the one chosen for the top of the skin page above the line, the one for
// the bottom below it. The override set follows the world every frame, so a rift passage changes the
// look in the frame the character turns over; setting the same set again leaves the clip playing.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <memory>
#include <vector>

namespace eng {
class AnimationOverrides;
class Animator;
}  // namespace eng

namespace game {

class character;

class SkinSystem : public eng::Component {
public:
    // One set per skin id, in the order of the skin page's icons; an empty entry plays the graph's own clips.
    std::vector<std::shared_ptr<const eng::AnimationOverrides>> Skins;
    eng::Ref<character> Cha;
    int SkinIDTop = 0;
    int SkinIDBot = 0;
    int activeSkin = 0;

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void wear();
    eng::Ref<eng::Animator> animator_;
};

}  // namespace game
