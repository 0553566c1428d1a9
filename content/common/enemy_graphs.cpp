/*
 * Supplies the shared state machine and its opening clip; callers bring the clips, and triggers
 * move an enemy through its life.
 */
#include "content/common/enemy_graphs.hpp"

namespace content {

std::shared_ptr<const eng::AnimationClip> hiddenClip(const std::string& sprite) {
    return eng::ClipBuilder("Hidden", 0.1f).alpha({{0, 0}}).sprites({{0, sprite}}).build();
}

// "Attack" is answered only from Idle, and Spawn and Attack return there when their clips end.
// "Die" interrupts any state, and nothing leads out.
std::shared_ptr<const eng::AnimationGraph> lifeCycleGraph(const LifeCycleClips& clips) {
    return eng::GraphBuilder()
        .trigger("Spawn").trigger("Attack").trigger("Die")
        .state("Hidden", clips.hidden)
        .state("Spawn", clips.spawn)
        .state("Idle", clips.idle)
        .state("Attack", clips.attack)
        .state("Die", clips.death)
        .fromAnyState("Die").when("Die")
        .transition("Hidden", "Spawn").when("Spawn")
        .transition("Spawn", "Idle").exitTime(1)
        .transition("Idle", "Attack").when("Attack")
        .transition("Attack", "Idle").exitTime(1)
        .build();
}

}  // namespace content
