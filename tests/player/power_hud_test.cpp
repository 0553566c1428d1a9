// The HUD side of casting: the power buttons by id and by world, the hold control under a real finger,
// the animation hooks that end a cast, and the mana drops.

#include "player/casting_fixture.hpp"

#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/player/character_float.hpp"
#include "game/player/character_powers_anims.hpp"
#include "game/player/darkpower.hpp"
#include "game/player/hold_button.hpp"
#include "game/player/lightpower.hpp"
#include "game/player/mana_using_to_charging_anim_dark.hpp"
#include "game/player/mana_using_to_charging_anim_light.hpp"

namespace playertest {
namespace {

namespace ui = eng::ui;

// Adds a canvas with both power buttons to the casting scene, so that tests can press them with
// pointer events. Tests that need the buttons call buildHud, which calls buildCasting itself; the
// animation tests call buildCasting directly.
class PowerHud : public CastingFixture {
protected:
    // The three pointers lead to one button: its object and two components on it. The world owns
    // them all.
    struct PowerButton {
        eng::Object* object;
        eng::Button* button;
        game::HoldButton* hold;
    };
    PowerButton lightButton{}, darkButton{};
    // Both buttons' listeners add to these same counters, so a test has to know which button it
    // presses.
    int held = 0, released = 0;

    // The two power buttons side by side under "UI/HUD/PowersHud/Power", each with a tap and a hold.
    void buildHud(const game::Power& light, const game::Power& dark) {
        world->emplaceSystem<eng::UISystem>();
        buildCasting(light, dark);
        // Lightpower and Darkpower get their character, button and hold control before endBuild.
        // The frame that follows lets them settle which control is enabled and which icon is shown
        // before a test looks.
        world->beginBuild();
        eng::Object& root = ui::makeCanvas(*world, "UI");
        eng::Object& slot = ui::makeGroup(ui::makeGroup(ui::makeGroup(root, "HUD").gameObject(), "PowersHud").gameObject(),
                                          "Power")
                                .gameObject();
        lightButton = makeButton(slot, "Power Light", {300, 0});
        darkButton = makeButton(slot, "Power Dark", {-300, 0});
        auto& l = lightButton.object->add<game::Lightpower>();
        l.Cha = cha;
        l.button = lightButton.button;
        l.holdbutton = lightButton.hold;
        auto& d = darkButton.object->add<game::Darkpower>();
        d.Cha = cha;
        d.button = darkButton.button;
        d.holdbutton = darkButton.hold;
        world->endBuild();
        frames(1);
    }

    PowerButton makeButton(eng::Object& parent, const std::string& name, eng::Vec2 at) {
        eng::Button& b = ui::makeButton(parent, name, "", ui::Place::centred(at, {200, 200}));
        auto& hold = b.gameObject().add<game::HoldButton>();
        hold.OnHoldDown.addListener([this] { ++held; });
        hold.OnHoldUp.addListener([this] { ++released; });
        return {&b.gameObject(), &b, &hold};
    }

    // This only queues the event; the UI reacts during the next frame, so a call to frames has to
    // follow.
    void finger(eng::PointerEvent::Type type, eng::Vec2 at) { world->input().push({type, 1, at}); }
};

struct HudCase {
    const char* name;
    int lightId, darkId;
    bool lightTap, lightHold, darkTap, darkHold;
};

class PowerHudById : public PowerHud, public ::testing::WithParamInterface<HudCase> {};

TEST_P(PowerHudById, ShowsTheTapOrTheHoldControl) {
    const HudCase& c = GetParam();
    buildHud(power(c.lightId), power(c.darkId));
    EXPECT_EQ(lightButton.button->enabled(), c.lightTap);
    EXPECT_EQ(lightButton.hold->enabled(), c.lightHold);
    EXPECT_EQ(darkButton.button->enabled(), c.darkTap);
    EXPECT_EQ(darkButton.hold->enabled(), c.darkHold);
}

// Ids 1, 3 and 50 give the tap control, 51, 52 and 54 the hold control. From 55 on, neither is
// switched, and both stay enabled as makeButton left them.
INSTANTIATE_TEST_SUITE_P(PowerHud, PowerHudById,
                         ::testing::Values(HudCase{"LaserLightCarrotDark", 52, 3, false, true, true, false},
                                           HudCase{"TapPowers", 1, 50, true, false, true, false},
                                           HudCase{"TopLasers", 54, 51, false, true, false, true},
                                           // Above the lasers: both controls keep their authored state.
                                           HudCase{"UnknownHighId", 60, 55, true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerHud, ButtonsShowThePowersIcons) {
    game::Power& light = power(1);
    // Icon names carry neither folder nor extension: "powers/carrot_1" becomes
    // "sprites/powers/carrot_1.svg". They are set before buildHud because the buttons pick them up
    // while it runs.
    light.iconLight = "powers/carrot_1";
    game::Power& dark = power(11);
    dark.iconDark = "powers/ear_shield_1";
    buildHud(light, dark);
    EXPECT_EQ(lightButton.object->get<eng::Image>()->sprite, "sprites/powers/carrot_1.svg");
    EXPECT_EQ(darkButton.object->get<eng::Image>()->sprite, "sprites/powers/ear_shield_1.svg");
}

TEST_F(PowerHud, TheButtonOfTheWorldIsInteractableAndInFront) {
    buildHud(power(1), power(11));
    frames(1);
    EXPECT_TRUE(lightButton.button->interactable);
    EXPECT_FALSE(darkButton.button->interactable);
    // Index 1 is the last of the two siblings, which is drawn in front. The light button was
    // created first, at index 0, so it must have been moved here; the flip moves the dark one in
    // the same way.
    EXPECT_EQ(lightButton.object->siblingIndex(), 1);
    toMirroredWorld();
    frames(1);
    EXPECT_FALSE(lightButton.button->interactable);
    EXPECT_TRUE(darkButton.button->interactable);
    EXPECT_EQ(darkButton.object->siblingIndex(), 1);
    EXPECT_EQ(lightButton.object->siblingIndex(), 0);
}

TEST_F(PowerHud, TheHoldControlReportsAHeldFingerEveryFrame) {
    buildHud(power(51), power(11));
    // The canvas centre is at (960, 540) and the button sits 300 to its right. Being 200 wide, it
    // spans x from 1160 to 1360, so this point is its middle.
    const eng::Vec2 onLight{960 + 300, 540};
    held = released = 0;
    finger(eng::PointerEvent::Type::Down, onLight);
    frames(10);
    EXPECT_TRUE(lightButton.hold->pointerDown);
    // The frame that takes in the press already counts, so ten frames give ten calls. After the
    // release, five more frames must add none.
    EXPECT_EQ(held, 10);
    finger(eng::PointerEvent::Type::Up, onLight);
    frames(5);
    EXPECT_EQ(held, 10);
    EXPECT_FALSE(lightButton.hold->pointerDown);
}

TEST_F(PowerHud, AStoppedHoldMustBePressedAgain) {
    buildHud(power(51), power(11));
    const eng::Vec2 onLight{960 + 300, 540};
    // OnHoldDown fires on each held frame, so this keeps calling LightPowerHold for as long as the
    // control counts as pressed.
    lightButton.hold->OnHoldDown.addListener([this] { cha->LightPowerHold(); });
    finger(eng::PointerEvent::Type::Down, onLight);
    frames(2);
    ASSERT_TRUE(cha->HoldPower);
    // Too little mana is left for the hold to go on. Ending it also clears pointerDown, although
    // no Up event has arrived.
    mana->CurrentDarkMana = 0.5f;
    frames(3);
    EXPECT_FALSE(cha->HoldPower);
    EXPECT_FALSE(lightButton.hold->pointerDown);  // the finger is still down
    // Full mana alone must not bring the beam back, or it would restart under a finger that never
    // lifted.
    mana->CurrentDarkMana = 30;
    frames(3);
    EXPECT_FALSE(cha->HoldPower);
    // Both events wait in the queue together, and one frame handles them in order: the release,
    // then a new press that starts the hold again.
    finger(eng::PointerEvent::Type::Up, onLight);
    finger(eng::PointerEvent::Type::Down, onLight);
    frames(1);
    EXPECT_TRUE(cha->HoldPower);
}

// The cast state carries CharacterPowersAnims, the floating state CharacterFloat: either ends the lock.
TEST_F(PowerHud, TheCastAnimationEndsTheTapLock) {
    buildCasting(power(1), power(11));
    auto clip = eng::ClipBuilder("Cast", 0.25f).build();
    // A behaviour belongs to the state named just before it. Missile leads from Flying to Cast,
    // and an exit time of 1 lets the whole clip play before the way back. No transition leads to
    // Float, so the test enters it with play.
    body().get<eng::Animator>()->graph = eng::GraphBuilder()
                                             .boolean("isUsingPower")
                                             .trigger("Missile")
                                             .boolean("IsFalling")
                                             .state("Flying")
                                             .state("Cast", clip)
                                             .behaviour<game::CharacterPowersAnims>()
                                             .state("Float")
                                             .behaviour<game::CharacterFloat>()
                                             .transition("Flying", "Cast")
                                             .when("Missile")
                                             .transition("Cast", "Flying")
                                             .exitTime(1)
                                             .build();
    frames(2);
    cha->LightPower();
    // Five frames are about 0.08 s, still inside the 0.25 s clip, so the lock holds. The further
    // 0.3 s passes its end.
    frames(5);
    EXPECT_TRUE(cha->isUsingPower);
    seconds(0.3);
    EXPECT_FALSE(cha->isUsingPower);
    // The lock is set by hand, with no cast running, so that entering Float is what clears it.
    cha->isUsingPower = true;
    body().get<eng::Animator>()->play("Float");
    frames(1);
    EXPECT_FALSE(cha->isUsingPower);
}

TEST_F(PowerHud, TheManaDropsShowWhichBarPays) {
    buildCasting(power(1), power(11));
    // Both animators share this graph but keep their own parameter values, which lets one drop
    // show true while the other shows false.
    auto graph = eng::GraphBuilder().boolean("ManaIsUsing").state("Idle").build();
    world->beginBuild();
    eng::Object& lightDrop = world->create("Light Drop");
    auto& lightAnim = lightDrop.add<eng::Animator>();
    lightAnim.graph = graph;
    lightDrop.add<game::ManaUsingToChargingAnimLight>().animator = &lightAnim;
    eng::Object& darkDrop = world->create("Dark Drop");
    auto& darkAnim = darkDrop.add<eng::Animator>();
    darkAnim.graph = graph;
    darkDrop.add<game::ManaUsingToChargingAnimDark>().animator = &darkAnim;
    world->endBuild();
    frames(2);
    // The normal world pays from the dark bar, so the dark drop is the one in use until the flip.
    EXPECT_TRUE(darkAnim.getBool("ManaIsUsing"));
    EXPECT_FALSE(lightAnim.getBool("ManaIsUsing"));
    toMirroredWorld();
    frames(1);
    EXPECT_FALSE(darkAnim.getBool("ManaIsUsing"));
    EXPECT_TRUE(lightAnim.getBool("ManaIsUsing"));
}

}  // namespace
}  // namespace playertest
