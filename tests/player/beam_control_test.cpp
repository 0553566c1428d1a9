// Which released hold control ends which beam: only the control of the beam's own side.

#include "player/casting_fixture.hpp"

#include "engine/effects/line_renderer.hpp"
#include "game/player/beam_control.hpp"
#include "game/player/hold_button.hpp"

namespace playertest {
namespace {

class BeamRelease : public CastingFixture {
protected:
    game::BeamControl* lightControl = nullptr;
    game::BeamControl* darkControl = nullptr;

    void SetUp() override {
        CastingFixture::SetUp();
        buildCasting(power(51), power(52));  // a laser on both sides
        cha->LaserLight = &world->create("Laser Light").add<eng::LineRenderer>();
        cha->LaserDark = &world->create("Laser Dark").add<eng::LineRenderer>();
        physics->setGravity({0, 0});
        lightControl = &control("Power Light", true);
        darkControl = &control("Power Dark", false);
        frames(1);
    }
    game::BeamControl& control(const char* name, bool light) {
        world->beginBuild();  // linked before it first listens, as a level builds it
        eng::Object& o = world->create(name);
        auto& hold = o.add<game::HoldButton>();
        auto& beam = o.add<game::BeamControl>();
        beam.Cha = cha;
        beam.holdbutton = &hold;
        beam.light = light;
        world->endBuild();
        return beam;
    }
};

TEST_F(BeamRelease, AReleasedControlEndsItsOwnSidesBeamAndNoOther) {
    struct Case {
        bool heldLight;      // the beam held is the light side's
        bool releasedLight;  // the control that reports no finger
        bool beamEnds;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, false, true},
                         Case{false, true, false}}) {
        SCOPED_TRACE(std::string(c.heldLight ? "light" : "dark") + " beam, " + (c.releasedLight ? "light" : "dark") +
                     " control released");
        cha->top = !c.heldLight;  // each side casts in its own world, from the next frame
        frames(1);
        (c.heldLight ? lightControl : darkControl)->Held();
        ASSERT_TRUE(cha->HoldPower);
        ASSERT_EQ(cha->isUsinglaserLight, c.heldLight);
        (c.releasedLight ? lightControl : darkControl)->Released();
        EXPECT_EQ(cha->HoldPower, !c.beamEnds);
        (c.heldLight ? lightControl : darkControl)->Released();  // the beam's own control ends it in any case
        EXPECT_FALSE(cha->HoldPower);
    }
}

TEST_F(BeamRelease, TheControlCastsWhileHeldAndEndsOnceLifted) {
    eng::Object& o = lightControl->gameObject();
    auto* hold = o.get<game::HoldButton>();
    cha->top = false;
    frames(1);
    hold->pointerDown = true;
    frames(3);
    EXPECT_TRUE(cha->HoldPower);
    EXPECT_TRUE(cha->LaserLight->enabled());
    hold->pointerDown = false;
    frames(1);
    EXPECT_FALSE(cha->HoldPower);
    EXPECT_FALSE(cha->LaserLight->enabled());
}

}  // namespace
}  // namespace playertest
