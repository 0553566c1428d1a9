/*
 * Builds the animation graphs that drive the books and their shots. Each graph is made on first
 * request, kept in a static and handed out as a shared pointer to const, so nothing that belongs
 * to a single book or shot can live in it. Clips carry the picture changes and also named events,
 * through which the timing of a shot or a removal reaches the game code. Moving a key or an event
 * time can therefore change play as well as looks.
 */
#include "content/levels/library/book_animations.hpp"

#include "engine/core/math.hpp"

namespace content {

namespace {

const char* elementName(BookElement e) {
    switch (e) {
        case BookElement::Fire: return "fire";
        case BookElement::Ice: return "ice";
        case BookElement::Electric: return "electric";
    }
    return "fire";
}

// The element chooses the two sprites and the shot's event name; lengths, motion and transitions
// are the same for all three books.
std::shared_ptr<const eng::AnimationGraph> makeBookGraph(BookElement e) {
    const std::string closed = closedSpriteOf(e);
    const std::string open = openSpriteOf(e);
    using eng::Color;
    auto spawn = eng::ClipBuilder("Spawn", 0.35f)
                     .scale({{0, {0.2f, 0.2f, 1}}, {0.2f, {1.15f, 1.15f, 1}}, {0.35f, {1, 1, 1}}})
                     .alpha({{0, 0}, {0.15f, 1}})
                     .sprites({{0, closed}})
                     .build();
    // A book hovers half a second before each attack countdown starts: it stays long enough for a
    // player to line up on it, and its shots come at a pace that can be read.
    auto idle = eng::ClipBuilder("Idle", kBookIdleLength)
                    .loop()
                    .positionY({{0, 0}, {kBookIdleLength / 2, 0.12f}, {kBookIdleLength, 0}})
                    .rotationZ({{0, -3}, {kBookIdleLength / 2, 3}, {kBookIdleLength, -3}})
                    .scale({{0, {1, 1, 1}}})
                    .color({{0, Color::white()}})
                    .sprites({{0, closed}})
                    .event(kBookCountdownStart, "AttackTime")
                    .build();
    // The pages stay open from 0 to 0.42 s, so both events, at 0.2 and 0.3 s, fall while the open
    // picture shows. The last scale key is 1, the value Idle holds, so the return to Idle makes no
    // jump in size.
    auto attack = eng::ClipBuilder("Attack", kBookAttackLength)
                      .scale({{0, {1, 1, 1}},
                              {0.1f, {1.2f, 0.8f, 1}},
                              {0.25f, {0.9f, 1.12f, 1}},
                              {kBookAttackLength, {1, 1, 1}}})
                      .sprites({{0, open}, {0.42f, closed}})
                      .event(kBookShotTime, shotEventOf(e))
                      .event(kBookWearTime, "Attack")
                      .build();
    // Stepped keys switch the colour without blending: red until 0.1 s, white until 0.15 s, red
    // again until 0.2 s, then white, which Idle also sets.
    auto hurt = eng::ClipBuilder("Hurt", 0.2f)
                    .color({{0, {1, 0.45f, 0.45f, 1}}, {0.1f, Color::white()}, {0.15f, {1, 0.45f, 0.45f, 1}},
                            {0.2f, Color::white()}},
                           eng::Interpolation::Stepped)
                    .build();
    // "Over" fires at 0.6 s, when the alpha has reached 0, so work tied to it happens once the
    // book can no longer be seen.
    auto die = eng::ClipBuilder("Die", kBookDieLength)
                   .rotationZ({{0, 0}, {kBookDieLength, 200}})
                   .scale({{0, {1, 1, 1}}, {kBookDieLength, {0.2f, 0.2f, 1}}})
                   .alpha({{0, 1}, {kBookDieLength, 0}})
                   .sprites({{0, open}})
                   .event(0, "Despawned")
                   .event(kBookDieLength, "Over")
                   .build();
    // Hidden has no clip, so nothing is animated before the Spawn trigger. Hurt can be entered
    // from Idle alone, so a hit during Attack cannot cut off the shot or the wear event. Die can
    // start from any state and has no way out.
    return eng::GraphBuilder()
        .trigger("Spawn")
        .trigger("Attack")
        .trigger("Die")
        .trigger("Hurt")
        .state("Hidden")
        .state("Spawn", spawn)
        .state("Idle", idle)
        .state("Attack", attack)
        .state("Hurt", hurt)
        .state("Die", die)
        .fromAnyState("Die").when("Die")
        .transition("Hidden", "Spawn").when("Spawn")
        .transition("Spawn", "Idle").exitTime(1)
        .transition("Idle", "Attack").when("Attack")
        .transition("Attack", "Idle").exitTime(1)
        .transition("Idle", "Hurt").when("Hurt")
        .transition("Hurt", "Idle").exitTime(1)
        .build();
}

}  // namespace

// The attack clip carries this string as its event at kBookShotTime, so its spelling and case must
// match the handler's name. The return after the switch serves only a value outside the enum.
std::string shotEventOf(BookElement e) {
    switch (e) {
        case BookElement::Fire: return "FireBall";
        case BookElement::Ice: return "IceLance";
        case BookElement::Electric: return "ElectricBall";
    }
    return "FireBall";
}

// Fire gives "sprites/books/fire_book_closed.svg". The book's renderer starts with this same
// picture, so the Spawn clip's first sprite key changes nothing.
std::string closedSpriteOf(BookElement e) { return std::string("sprites/books/") + elementName(e) + "_book_closed.svg"; }
std::string openSpriteOf(BookElement e) { return std::string("sprites/books/") + elementName(e) + "_book_open.svg"; }

std::shared_ptr<const eng::AnimationGraph> bookGraph(BookElement e) {
    // The first call builds all three graphs, whichever element is asked for. Their order must
    // follow BookElement, since the enum value is the index: Electric is 2, the third graph. A new
    // element needs its graph added here at the matching place.
    static const std::shared_ptr<const eng::AnimationGraph> graphs[] = {
        makeBookGraph(BookElement::Fire), makeBookGraph(BookElement::Ice), makeBookGraph(BookElement::Electric)};
    return graphs[static_cast<int>(e)];
}

std::shared_ptr<const eng::AnimationGraph> fireballGraph() {
    static const auto graph = [] {
        auto fly = eng::ClipBuilder("Fireball", 0.3f)
                       .loop()
                       .scale({{0, {1, 1, 1}}, {0.15f, {1.08f, 0.92f, 1}}, {0.3f, {1, 1, 1}}})
                       .color({{0, eng::Color::white()}, {0.15f, {1, 0.85f, 0.6f, 1}}, {0.3f, eng::Color::white()}})
                       .build();
        // The burst swells to 1.9 times the size while it fades, and "HitEnd" comes at 0.4 s with
        // the alpha at 0.
        auto burst = eng::ClipBuilder("Hit", kFireballBurstLength)
                         .scale({{0, {1, 1, 1}}, {kFireballBurstLength, {1.9f, 1.9f, 1}}})
                         .alpha({{0, 1}, {kFireballBurstLength, 0}})
                         .event(kFireballBurstLength, "HitEnd")
                         .build();
        // The trigger is "hit" in lower case while the state is "Hit"; the electric ball's trigger
        // has the capital. No transition leads back to flight.
        return eng::GraphBuilder()
            .trigger("hit")
            .state("Fireball", fly)
            .state("Hit", burst)
            .fromAnyState("Hit").when("hit")
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> electricBallGraph() {
    static const auto graph = [] {
        // The scale ends each loop at its starting value, so the repeat shows no jump. The stepped
        // colour is white for the first 0.1 s and pale yellow for the rest.
        auto crackle = eng::ClipBuilder("Ball", 0.2f)
                           .loop()
                           .scale({{0, {1, 1, 1}}, {0.07f, {1.1f, 0.95f, 1}}, {0.14f, {0.95f, 1.1f, 1}},
                                   {0.2f, {1, 1, 1}}})
                           .color({{0, eng::Color::white()}, {0.1f, {1, 1, 0.7f, 1}}}, eng::Interpolation::Stepped)
                           .build();
        auto burst = eng::ClipBuilder("Hit", kElectricBurstLength)
                         .scale({{0, {1, 1, 1}}, {kElectricBurstLength, {2.2f, 2.2f, 1}}})
                         .alpha({{0, 1}, {kElectricBurstLength, 0}})
                         .event(kElectricBurstLength, "Destroyed")
                         .build();
        return eng::GraphBuilder()
            .trigger("Hit")
            .state("Ball", crackle)
            .state("Hit", burst)
            .fromAnyState("Hit").when("Hit")
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> iceLanceGraph() {
    static const auto graph = [] {
        auto shimmer = eng::ClipBuilder("Lance", 0.5f)
                           .loop()
                           .color({{0, eng::Color::white()}, {0.25f, {0.8f, 0.95f, 1, 1}}, {0.5f, eng::Color::white()}})
                           .build();
        // One state and no trigger: the lance has no burst and sends no event, so its end cannot
        // be timed from this graph.
        return eng::GraphBuilder().state("Lance", shimmer).build();
    }();
    return graph;
}

}  // namespace content
