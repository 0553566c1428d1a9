// What keys and a game controller become, through the translator alone: synthetic SDL events in,
// the actions and the keyboard's hold out.

#include "engine/platform/pointer_translator.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

using A = InputAction;

// Builders make SDL events, translate() runs them through a PointerTranslator, and the tests
// compare the resulting actions and pointers. The translator remembers what is held between calls,
// while the Input is new for each call, so a result shows just what the latest events caused.
// Tests that check a press and its release therefore pass the same translator twice. No window or
// SDL event queue takes part.
SDL_Event key(bool down, SDL_Scancode code, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event pad(bool down, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// Builds motion for whichever axis is given, sticks included, which lets a test check that a stick
// is ignored. SDL's axis values end at 32767, so a half pull is about 16384.
SDL_Event trigger(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

struct Out {
    std::vector<ActionEvent> actions;
    std::vector<PointerEvent> pointers;
};

// Events gathered during translation are read after beginFrame(), which makes them the current
// frame's. The lists are returned as copies, because the local Input ends with this call.
Out translate(PointerTranslator& t, const std::vector<SDL_Event>& events) {
    Input in;
    for (const SDL_Event& e : events) t.translate(e, in);
    in.beginFrame();
    return {in.actions(), in.events()};
}

}  // namespace

TEST(KeysAndController, EachKeyAndButtonIsItsAction) {
    struct Case {
        const char* name;
        SDL_Event down, up;
        A action;
    } cases[] = {
        {"Escape", key(true, SDL_SCANCODE_ESCAPE), key(false, SDL_SCANCODE_ESCAPE), A::Back},
        {"phone back", key(true, SDL_SCANCODE_AC_BACK), key(false, SDL_SCANCODE_AC_BACK), A::Back},
        {"P", key(true, SDL_SCANCODE_P), key(false, SDL_SCANCODE_P), A::Pause},
        {"Enter", key(true, SDL_SCANCODE_RETURN), key(false, SDL_SCANCODE_RETURN), A::Confirm},
        {"Z", key(true, SDL_SCANCODE_Z), key(false, SDL_SCANCODE_Z), A::LeftAction},
        {"left shift", key(true, SDL_SCANCODE_LSHIFT), key(false, SDL_SCANCODE_LSHIFT), A::LeftAction},
        {"X", key(true, SDL_SCANCODE_X), key(false, SDL_SCANCODE_X), A::RightAction},
        {"right shift", key(true, SDL_SCANCODE_RSHIFT), key(false, SDL_SCANCODE_RSHIFT), A::RightAction},
        {"down arrow", key(true, SDL_SCANCODE_DOWN), key(false, SDL_SCANCODE_DOWN), A::Down},
        {"left arrow", key(true, SDL_SCANCODE_LEFT), key(false, SDL_SCANCODE_LEFT), A::Left},
        {"right arrow", key(true, SDL_SCANCODE_RIGHT), key(false, SDL_SCANCODE_RIGHT), A::Right},
        {"pad A", pad(true, SDL_CONTROLLER_BUTTON_A), pad(false, SDL_CONTROLLER_BUTTON_A), A::Confirm},
        {"pad B", pad(true, SDL_CONTROLLER_BUTTON_B), pad(false, SDL_CONTROLLER_BUTTON_B), A::Back},
        {"pad start", pad(true, SDL_CONTROLLER_BUTTON_START), pad(false, SDL_CONTROLLER_BUTTON_START), A::Pause},
        {"d-pad up", pad(true, SDL_CONTROLLER_BUTTON_DPAD_UP), pad(false, SDL_CONTROLLER_BUTTON_DPAD_UP), A::Up},
        {"d-pad down", pad(true, SDL_CONTROLLER_BUTTON_DPAD_DOWN), pad(false, SDL_CONTROLLER_BUTTON_DPAD_DOWN), A::Down},
        {"d-pad left", pad(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT), pad(false, SDL_CONTROLLER_BUTTON_DPAD_LEFT), A::Left},
        {"d-pad right", pad(true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), pad(false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), A::Right},
        {"left shoulder", pad(true, SDL_CONTROLLER_BUTTON_LEFTSHOULDER), pad(false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
         A::LeftAction},
        {"right shoulder", pad(true, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), pad(false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
         A::RightAction},
        {"left trigger", trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000), trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0),
         A::LeftAction},
        {"right trigger", trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000), trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0),
         A::RightAction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new translator for each case keeps one hold from silencing the next: Z and left shift
        // both give LeftAction, and a second source for a held side reports nothing.
        PointerTranslator t;
        const Out down = translate(t, {c.down});
        ASSERT_EQ(down.actions.size(), 1u);
        EXPECT_EQ(down.actions[0].action, c.action);
        EXPECT_TRUE(down.actions[0].down);
        EXPECT_TRUE(down.pointers.empty()) << "no finger: the scene's controls decide";
        // The same translator is used again, since a release counts just when it knows of the
        // press.
        const Out up = translate(t, {c.up});
        ASSERT_EQ(up.actions.size(), 1u);
        EXPECT_EQ(up.actions[0].action, c.action);
        EXPECT_FALSE(up.actions[0].down);
    }
}

// A side acts as one button with several sources. Its action goes down when the first source is
// pressed and up when the last is let go.
TEST(KeysAndController, AHeldSideIsPressedByItsFirstSourceAndLetGoByItsLast) {
    PointerTranslator t;
    // Z, the left shoulder and the left trigger all hold the left side.
    struct Step {
        const char* what;
        SDL_Event event;
        int expected;  // 1 pressed, -1 let go, 0 nothing
    } steps[] = {
        {"Z down", key(true, SDL_SCANCODE_Z), 1},
        {"Z repeats", key(true, SDL_SCANCODE_Z, 0, true), 0},
        {"shoulder down", pad(true, SDL_CONTROLLER_BUTTON_LEFTSHOULDER), 0},
        {"trigger past half", trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000), 0},
        {"Z up", key(false, SDL_SCANCODE_Z), 0},
        {"shoulder up", pad(false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER), 0},
        {"trigger eased a little", trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 12000), 0},
        {"trigger under a third", trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 9000), -1},
        {"trigger not yet half way", trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 15000), 0},
        {"trigger half way", trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384), 1},
        {"a stick moves", trigger(SDL_CONTROLLER_AXIS_LEFTX, 30000), 0},
    };
    // The steps share one translator, so their order matters. Z presses the side; the shoulder and
    // trigger join in silence; Z and the shoulder leave while the trigger still holds; the trigger
    // falling to 9000 lets go. The trigger has two thresholds: 12000 keeps a hold but 15000
    // doesn't start one, so a finger resting near one value can't make the action flicker.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const Out out = translate(t, {s.event});
        if (s.expected == 0) {
            EXPECT_TRUE(out.actions.empty());
            continue;
        }
        ASSERT_EQ(out.actions.size(), 1u);
        EXPECT_EQ(out.actions[0].action, A::LeftAction);
        EXPECT_EQ(out.actions[0].down, s.expected > 0);
    }
    // The trigger pressed again at 16384 is the one hold left. The stick at 30000 adds none.
    EXPECT_EQ(t.heldCount(), 1);
    Input in;
    // Letting go must report the release as well as forget the hold, or a listener would keep the
    // side pressed.
    t.releaseAll(in);
    in.beginFrame();
    ASSERT_EQ(in.actions().size(), 1u) << "losing the focus lets the held side go";
    EXPECT_FALSE(in.actions()[0].down);
    EXPECT_EQ(t.heldCount(), 0);
}

// The up arrow gives two results from one press: the keyboard's pointer and the Up action. That is
// why it is missing from the one-action table above.
TEST(KeysAndController, TheUpArrowRisesAndStepsAltEnterIsNoConfirm) {
    PointerTranslator t;
    const Out up = translate(t, {key(true, SDL_SCANCODE_UP)});
    ASSERT_EQ(up.pointers.size(), 1u);
    EXPECT_EQ(up.pointers[0].pointer, Input::kKeyboardPointer);
    ASSERT_EQ(up.actions.size(), 1u);
    EXPECT_EQ(up.actions[0].action, A::Up);
    // The modifier alone sets this apart from the plain Enter that confirms.
    EXPECT_TRUE(translate(t, {key(true, SDL_SCANCODE_RETURN, KMOD_RALT)}).actions.empty());
    EXPECT_TRUE(translate(t, {key(true, SDL_SCANCODE_SPACE)}).actions.empty()) << "space only rises";
}
