// A scene that shows the whole stack at work: SVG sprites in both worlds, a creature moving under a
// timed sequence, a physics body falling through a trigger, particles, and themed UI controls.

#include "content/scenes/scenes.hpp"
#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_factory.hpp"

#include <cmath>
#include <string>

namespace content::scenes {

namespace {

// Flies the creature in a figure of eight and flaps its wing under a timed sequence.
class DemoFlyer : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> wing;
    // Scales how fast the phase grows, from 0.2 to 3 with the slider built below; the flap does
    // not use it.
    float pace = 1.0f;  // set by the slider
    void onStart() override { startSequence(Flap()); }
    void update() override {
        // Pace scales each frame's step and not the total time, so a change of the slider alters
        // the speed without making the flyer jump along its path.
        phase_ += time().deltaTime() * pace;
        // The height swings twice for each swing sideways, which draws the eight: x stays within
        // -4 to 4 and y within 1.3 to 3.7. At phase pi/2 the flyer is at x 4, y 2.5.
        gameObject().setPosition({4.0f * std::sin(phase_), 2.5f + 1.2f * std::sin(2 * phase_), 0});
    }

private:
    // The endless loop works because each co_await hands control back to the engine; without the
    // waits it would never return. One full flap takes 0.3 seconds.
    eng::Sequence Flap() {
        for (;;) {
            if (wing) wing->sprite = "sprites/character/wing_up.svg";
            co_await eng::WaitSeconds{0.15f};
            if (wing) wing->sprite = "sprites/character/wing_down.svg";
            co_await eng::WaitSeconds{0.15f};
        }
    }
    float phase_ = 0;
};

// Lights up and sparks when something passes through it.
class DemoGate : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> glow;
    eng::Ref<eng::ParticleSystem> sparks;
    eng::Ref<eng::Text> counter;
    // Runs once per entry, so one fall of the coin adds one pass and one burst of 40 sparks. Each
    // reference is tested, so the gate also works with parts left unset.
    void onTriggerEnter(eng::Collider&) override {
        ++passes_;
        if (glow) glow->color = eng::Color::hex("#9be3f5");
        if (sparks) sparks->emit(40);
        if (counter) counter->text = "Passes through the rift: " + std::to_string(passes_);
    }
    void onTriggerExit(eng::Collider&) override {
        if (glow) glow->color = eng::Color::white();
    }

private:
    int passes_ = 0;
};

// Drops the ball back to the top once it has fallen through.
class DemoBallLoop : public eng::Component {
public:
    void update() override {
        if (gameObject().position().y > -4.5f) return;
        gameObject().setPosition({-5.5f, 4.5f, 0});
        // Each drop must begin from rest: speed kept from the last fall would make every round
        // faster than the one before.
        if (auto* rb = gameObject().get<eng::Rigidbody2D>()) rb->setVelocity({0, 0});
    }
};

// Hands back the new renderer so that callers can go on to set its pivot or tint, or keep it for a
// behaviour.
eng::SpriteRenderer& addSprite(eng::Object& o, const char* sprite, eng::Vec2 size, int layer, int order = 0) {
    auto& s = o.add<eng::SpriteRenderer>();
    s.sprite = sprite;
    s.size = size;
    s.sortingLayer = layer;
    s.sortingOrder = order;
    return s;
}

void buildWorlds(eng::World& world) {
    // The normal world stands on y = 0; the mirrored world is the same hall turned about X and chilled.
    eng::Object& normal = world.create("Library");
    auto& warm = addSprite(normal, "sprites/library/far_bookshelves.svg", {20.0f, 11.24f}, eng::sorting::kBackground);
    // With the pivot on the bottom edge the picture rises from y 0 to 11.24, and the half turn
    // about X sends the other copy down to -11.24, so the two meet at y 0.
    warm.pivot = {0.5f, 0.0f};
    eng::Object& mirrored = world.create("Library Mirrored");
    mirrored.setEulerAngles({180, 0, 0});
    auto& cold = addSprite(mirrored, "sprites/library/far_bookshelves.svg", {20.0f, 11.24f}, eng::sorting::kBackground);
    cold.pivot = {0.5f, 0.0f};
    cold.color = eng::Color::hex("#8fb4ff");
}

// The coin shares the gate's x of -5.5 and falls from 4.5 to -4.5, so it crosses the trigger
// around y 0 on every round. The counter label has to exist before this is called.
void buildGate(eng::World& world, eng::Text& counter) {
    eng::Object& gate = world.create("Rift Gate");
    gate.setPosition({-5.5f, 0, 0});
    auto& glow = addSprite(gate, "sprites/world/rift.svg", {1.63f, 3.26f}, eng::sorting::kWorld);
    auto& trigger = gate.add<eng::BoxCollider2D>();
    trigger.size = {1.2f, 3.0f};
    trigger.isTrigger = true;
    auto& sparks = gate.add<eng::ParticleSystem>();
    // With looping, play on enable and the steady rate all off, sparks come only from the burst
    // that DemoGate emits.
    sparks.looping = false;
    sparks.playOnEnable = false;
    sparks.rateOverTime = 0;
    sparks.shape = eng::EmitShape::Circle;
    sparks.radius = 0.6f;
    sparks.startSpeed = {1.5f, 4.0f};
    sparks.startLifetime = {0.4f, 0.9f};
    sparks.startSize = {0.08f, 0.2f};
    sparks.startColor = eng::Color::hex("#9be3f5");
    sparks.gravity = {0, -3};
    auto& g = gate.add<DemoGate>();
    g.glow = &glow;
    g.sparks = &sparks;
    g.counter = &counter;

    eng::Object& ball = world.create("Falling Coin");
    ball.setPosition({-5.5f, 4.5f, 0});
    addSprite(ball, "sprites/pickups/coin.svg", {0.6f, 0.6f}, eng::sorting::kWorld, 2);
    auto& rb = ball.add<eng::Rigidbody2D>();
    rb.gravityScale = 0.6f;
    ball.add<eng::CircleCollider2D>().radius = 0.3f;
    ball.add<DemoBallLoop>();
}

// A book that bobs while idle and squashes and flashes when told to attack: clips of a few keys.
std::shared_ptr<const eng::AnimationGraph> bookGraph() {
    // Built on the first call and kept in a static, so later calls share the same graph.
    static const auto graph = [] {
        // The first and last keys are equal, so the loop closes without a jump. They lie near 0,
        // not at the book's place in the room, which its holder carries.
        auto idle = eng::ClipBuilder("Idle", 1.2f).loop().positionY({{0, 0}, {0.6f, 0.15f}, {1.2f, 0}}).build();
        // Stepped colours hold until the next key: orange to 0.15, white to 0.3, orange to 0.45,
        // then white. Scale, colour and sprite all end at their resting values, because Idle keys
        // only the height and would not put them back.
        auto attack = eng::ClipBuilder("Attack", 0.45f)
                          .scale({{0, {1, 1, 1}}, {0.1f, {1.25f, 0.8f, 1}}, {0.25f, {0.9f, 1.1f, 1}}, {0.45f, {1, 1, 1}}})
                          .color({{0, {1, 0.6f, 0.4f}}, {0.15f, eng::Color::white()}, {0.3f, {1, 0.6f, 0.4f}},
                                  {0.45f, eng::Color::white()}},
                                 eng::Interpolation::Stepped)
                          .sprites({{0, "sprites/books/fire_book_open.svg"}, {0.4f, "sprites/books/fire_book_closed.svg"}})
                          .build();
        // Attack starts only on its trigger and, with an exit time of 1, plays to its end before
        // going back to Idle.
        return eng::GraphBuilder()
            .trigger("Attack")
            .state("Idle", idle)
            .state("Attack", attack)
            .transition("Idle", "Attack").when("Attack")
            .transition("Attack", "Idle").exitTime(1)
            .build();
    }();
    return graph;
}

// Tells the book to attack every couple of seconds.
class DemoBookCaller : public eng::Component {
public:
    void onStart() override { startSequence(Call()); }

private:
    // The wait comes first, so the book idles for 2 seconds before its first attack. The 0.45
    // second clip is over well before the next trigger.
    eng::Sequence Call() {
        for (;;) {
            co_await eng::WaitSeconds{2.0f};
            if (auto* a = gameObject().get<eng::Animator>()) a->setTrigger("Attack");
        }
    }
};

void buildBook(eng::World& world) {
    eng::Object& holder = world.create("Book Holder");
    holder.setPosition({5.5f, 2.0f, 0});
    eng::Object& book = world.create("Fire Book", &holder);
    addSprite(book, "sprites/books/fire_book_closed.svg", {1.33f, 1.19f}, eng::sorting::kWorld);
    book.add<eng::Animator>().graph = bookGraph();
    book.add<DemoBookCaller>();
}

}  // namespace

// The labels are made before the gate, which needs the counter, and the logo is looked up again at
// the end for its entrance.
void buildEngineDemo(eng::World& world) {
    eng::Object& cam = world.create("Main Camera");
    cam.add<eng::Camera>();
    cam.setPosition({0, 0, -10});
    buildWorlds(world);

    eng::Object& flyer = world.create("Flyer");
    addSprite(flyer, "sprites/character/body.svg", {1.2f, 1.2f}, eng::sorting::kWorld);
    // As a child of the flyer the wing follows its path with no code of its own.
    eng::Object& wingObject = world.create("Wing", &flyer);
    auto& wing = addSprite(wingObject, "sprites/character/wing_up.svg", {1.2f, 1.2f}, eng::sorting::kWorld, 1);
    auto& flyerBehaviour = flyer.add<DemoFlyer>();
    flyerBehaviour.wing = &wing;

    namespace ui = eng::ui;
    eng::Object& canvas = ui::makeCanvas(world, "UI");
    ui::makeImage(canvas, "Logo", "ui/title_logo.svg", ui::Place::top({0, -30}, {560, 150}));
    auto& counter = ui::makeLabel(canvas, "Counter", "Passes through the rift: 0", ui::Place::at({0, 1}, {40, -40}, {700, 60}), 36);
    // The pivot matches the anchor corner, so the offset of 40, -40 is measured to the label's own
    // top left corner.
    counter.gameObject().get<eng::RectTransform>()->pivot = {0, 1};
    auto& speedLabel = ui::makeLabel(canvas, "Speed Label", "Flight speed", ui::Place::at({1, 0}, {-40, 150}, {460, 50}), 32);
    auto& slider = ui::makeSlider(canvas, "Speed", ui::Place::at({1, 0}, {-40, 80}, {460, 60}), 0.2f, 3.0f, 1.0f);
    // The listener outlives this function but refers to the components themselves, so the flyer
    // and the label must last as long as the slider can call it.
    slider.onValueChanged.addListener([&flyerBehaviour, &speedLabel](float v) {
        flyerBehaviour.pace = v;
        // Three characters are enough because the range stays below 10: 1.5 becomes "1.500000" and
        // is cut to "1.5". The text is cut, not rounded, so 1.27 shows as 1.2.
        speedLabel.text = "Flight speed x" + std::to_string(v).substr(0, 3);
    });
    auto& button = ui::makeButton(canvas, "Flip", "Flip the worlds", ui::Place::at({0, 0}, {40, 60}, {420, 110}));
    button.gameObject().get<eng::RectTransform>()->pivot = {0, 0};
    button.onClick.addListener([&cam] {
        eng::Vec3 p = cam.position();
        // The camera starts at y 0, so the first press goes up to 2.5 and later ones alternate
        // between -2.5 and 2.5. Its z is kept, so it stays 10 units back.
        cam.setPosition({p.x, p.y > 0 ? -2.5f : 2.5f, p.z});
    });
    buildGate(world, counter);
    buildBook(world);

    // The title eases in from above the screen.
    eng::Object& logo = *canvas.findChild("Logo");
    eng::Vec3 rest = logo.localPosition();
    // The resting place is read before this shift, since the tween needs it as its target.
    // Shifting now keeps the logo raised through the 0.3 second delay; it lands 1.5 seconds after
    // the tween is set up.
    logo.setLocalPosition(rest + eng::Vec3{0, 260, 0});
    eng::tween::moveLocal(logo, rest, 1.2f).delay(0.3f).ease(eng::Ease::OutExpo);
}

}  // namespace content::scenes
