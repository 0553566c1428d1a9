#pragma once
// The Yeti's volley: one to four ice lances thrown together that fan out after a moment, each to its
// own height about the volley's line. Once any of them has been kicked, none of them spreads further.
//
// Authoring: a pooled object holding four IceLance children whose `ID` is neither 1 nor 2 (those two
// spread by themselves, as the ice book's pair does), and its launch sound (an AudioSource).

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

#include <array>

namespace eng {
class AudioSource;
class Object;
}  // namespace eng

namespace game {

class IceLance;

class IceLances : public eng::Cloneable<IceLances>, public IPooledObject {
public:
    std::array<eng::Ref<IceLance>, 4> lance;
    int lanceAmount = 1;
    float divideTime = 0.2f;
    bool reflected = false;
    eng::Ref<eng::AudioSource> SFX;
    eng::Ref<eng::Object> SourceTransform;  // the Yeti

    static constexpr float kDivideSeconds = 0.2f;
    static constexpr float kSpreadSpeed = 4;

    // The local height each lance of a volley of `amount` spreads to; `stays` for one that keeps its
    // line, `off` for one that is not thrown.
    enum class Fan { Stays, Off, Toward };
    struct Target {
        Fan fan = Fan::Off;
        float height = 0;
    };
    static Target targetOf(int amount, int index);

    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;
    void update() override;

private:
    void links();
};

}  // namespace game
