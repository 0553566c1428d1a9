/*
 * Builds the character's animation clips and the state graph that plays them. One clip maker,
 * given a wing-up and a wing-down picture, feeds both public functions: the graph takes the
 * default pair, and a skin takes another pair and swaps the clips by name. Since both sides come
 * from the same maker, names, lengths and motion agree and only the pictures differ. The graph
 * changes state on its triggers and booleans, or when a clip has played out.
 */
#include "content/common/character_animation.hpp"

#include "game/player/character_float.hpp"
#include "game/player/character_powers_anims.hpp"
#include "game/player/reset_hit_trigger.hpp"

namespace content {

namespace {

struct CharacterClips {
    std::shared_ptr<const eng::AnimationClip> flyIn, floating, rising, missile, defence, kick, beam, hit, dying, dead;
};

// The clips never key the position (the character moves itself) or the colour (the hit flashing tints
// the sprite from code); rotation keys only turn in the plane, so the mirrored world's flip stays.
constexpr const char* kDefaultWingUp = "sprites/character/flap_up.svg";
constexpr const char* kDefaultWingDown = "sprites/character/flap_down.svg";

// One beat is half the loop: at 0.16 the clip lasts 0.32 s, with the wing down from 0.16. Scale
// and tilt end on their first keys (a tilt of -4 goes to -7 and back), so the loop has no jump.
std::shared_ptr<const eng::AnimationClip> flap(const char* name, float beat, float tilt, const std::string& wingUp,
                                               const std::string& wingDown) {
    return eng::ClipBuilder(name, beat * 2).loop()
        .sprites({{0, wingUp}, {beat, wingDown}})
        .scale({{0, {1, 1, 1}}, {beat, {1.04f, 0.96f, 1}}, {beat * 2, {1, 1, 1}}})
        .rotationZ({{0, tilt}, {beat, tilt - 3}, {beat * 2, tilt}})
        .build();
}

// Plays once: a narrow, tall squeeze at 0.07 s, then the stretch, then back to rest scale for the
// return to Float. A stretch of 0.12 gives 1.12 wide by 0.88 high; a negative one, -0.08, gives
// 0.92 by 1.08, taller instead of wider.
std::shared_ptr<const eng::AnimationClip> cast(const char* name, float stretch, const std::string& wingUp,
                                               const std::string& wingDown) {
    return eng::ClipBuilder(name, 0.35f)
        .sprites({{0, wingUp}, {0.18f, wingDown}})
        .scale({{0, {1, 1, 1}}, {0.07f, {0.82f, 1.18f, 1}}, {0.16f, {1.0f + stretch, 1.0f - stretch, 1}}, {0.35f, {1, 1, 1}}})
        .build();
}

// Every clip of the graph, drawn with one pair of pictures: the graph plays the default bunny's, and
// each skin replaces all of them with its own by name.
CharacterClips makeClips(const std::string& wingUp, const std::string& wingDown) {
    CharacterClips c;
    c.flyIn = flap("Fly In", 0.07f, 6, wingUp, wingDown);
    c.floating = flap("Float", 0.16f, -4, wingUp, wingDown);
    c.rising = flap("Rise", 0.08f, 8, wingUp, wingDown);
    c.missile = cast("Missile", 0.12f, wingUp, wingDown);
    c.defence = cast("Defence", -0.08f, wingUp, wingDown);
    c.kick = cast("Kick", 0.2f, wingUp, wingDown);
    // Loops for as long as the power is held, so it starts and ends on the same widened scale and
    // never comes to rest; Float's own scale keys restore the shape afterwards.
    c.beam = eng::ClipBuilder("Beam", 0.5f).loop()
                    .sprites({{0, wingUp}, {0.25f, wingDown}})
                    .scale({{0, {1.06f, 0.95f, 1}}, {0.25f, {1.1f, 0.92f, 1}}, {0.5f, {1.06f, 0.95f, 1}}})
                    .build();
    c.hit = eng::ClipBuilder("Hit", 0.3f)
                   .sprites({{0, wingDown}})
                   .scale({{0, {1.2f, 0.8f, 1}}, {0.12f, {0.9f, 1.12f, 1}}, {0.3f, {1, 1, 1}}})
                   .rotationZ({{0, 14}, {0.1f, -10}, {0.2f, 5}, {0.3f, 0}})
                   .build();
    c.dying = eng::ClipBuilder("Die", 0.8f)
                     .sprites({{0, wingDown}})
                     .rotationZ({{0, 0}, {0.8f, -160}})
                     .scale({{0, {1, 1, 1}}, {0.15f, {1.25f, 0.75f, 1}}, {0.8f, {0.7f, 0.7f, 1}}})
                     .build();
    // Holds the last pose of Die, turned -160 degrees at 0.7 scale, so the change from one to the
    // other doesn't show. Change both together.
    c.dead = eng::ClipBuilder("Dead", 1.0f).loop().sprites({{0, wingDown}}).rotationZ({{0, -160}}).scale({{0, {0.7f, 0.7f, 1}}}).build();
    return c;
}

std::shared_ptr<const eng::AnimationGraph> makeGraph() {
    const CharacterClips c = makeClips(kDefaultWingUp, kDefaultWingDown);
    auto flyIn = c.flyIn;
    auto floating = c.floating;
    auto rising = c.rising;
    auto beam = c.beam;
    auto hit = c.hit;
    auto dying = c.dying;
    auto dead = c.dead;

    // Names differ by case and by word: "Start" and "Dead" are triggers, "start" and "Death" are
    // booleans. Each any-state entry except Die is barred while "Death" is set, so a late hit or
    // power can't pull the character out of dying. Missile, Defence, Kick and Hit leave once their
    // clip ends, while Laser waits for its boolean to clear.
    return eng::GraphBuilder()
        .trigger("Start").trigger("GotHit").trigger("Dead").trigger("Missile").trigger("Defence").trigger("Kick")
        .boolean("start").boolean("IsFalling").boolean("Death").boolean("isUsingPower").boolean("Laser")
        .state("Fly In", flyIn)
        .state("Float", floating).behaviour<game::CharacterFloat>()
        .state("Rise", rising).behaviour<game::CharacterFloat>()
        .state("Missile", c.missile).behaviour<game::CharacterPowersAnims>()
        .state("Defence", c.defence).behaviour<game::CharacterPowersAnims>()
        .state("Kick", c.kick).behaviour<game::CharacterPowersAnims>()
        .state("Laser", beam)
        .state("Hit", hit).behaviour<game::ResetHitTrigger>()
        .state("Die", dying)
        .state("Dead", dead)
        // The start flight holds "start" while it carries the character in; "Start" lands it.
        .transition("Fly In", "Float").when("Start")
        .transition("Fly In", "Float").whenNot("start").exitTime(1)
        .transition("Float", "Rise").when("IsFalling")
        .transition("Rise", "Float").whenNot("IsFalling")
        .fromAnyState("Die").when("Dead")
        .fromAnyState("Hit").when("GotHit").whenNot("Death")
        .fromAnyState("Missile").when("Missile").whenNot("Death")
        .fromAnyState("Defence").when("Defence").whenNot("Death")
        .fromAnyState("Kick").when("Kick").whenNot("Death")
        .fromAnyState("Laser").when("Laser").whenNot("Death")
        .transition("Missile", "Float").exitTime(1)
        .transition("Defence", "Float").exitTime(1)
        .transition("Kick", "Float").exitTime(1)
        .transition("Laser", "Float").whenNot("Laser")
        .transition("Hit", "Float").exitTime(1)
        .transition("Die", "Dead").exitTime(1)
        // A revival by the phoenix feather clears "Death": the bunny flies again.
        .transition("Dead", "Float").whenNot("Death")
        .build();
}

}  // namespace

std::shared_ptr<const eng::AnimationOverrides> characterSkin(const std::string& wingUp, const std::string& wingDown,
                                                            const std::string& name) {
    const CharacterClips c = makeClips(wingUp, wingDown);
    auto set = std::make_shared<eng::AnimationOverrides>(name);
    // The key is the clip's name, not the state's: the Laser state plays the clip "Beam". A clip
    // added to CharacterClips must be listed here too, or skins would keep the default pictures
    // for it.
    for (const auto* clip : {&c.flyIn, &c.floating, &c.rising, &c.missile, &c.defence, &c.kick, &c.beam, &c.hit, &c.dying, &c.dead})
        set->replace((*clip)->name, *clip);
    return set;
}

std::shared_ptr<const eng::AnimationGraph> characterAnimationGraph() {
    // Built on the first call and shared by every later one, whereas characterSkin makes a new set
    // each time.
    static const std::shared_ptr<const eng::AnimationGraph> graph = makeGraph();
    return graph;
}

}  // namespace content
