/*
 * Sends the two turret balls from station to station, one cycle per ball. Neither ball attacks
 * until both stand on their first stations; from then on stepBall draws a station, moves the ball
 * there and starts its burst. The ball's canMove flag holds it in place until the burst ends, when
 * GriffinBall calls stationDone and the next update draws again.
 */
#include "game/bosses/griffin/griffin_balls_movement.hpp"

#include "engine/core/world.hpp"
#include "game/bosses/griffin/griffin_ball.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"

#include <algorithm>

namespace game {

namespace {

// Two positions closer than this stand on each other.
constexpr float kSamePlace = 1e-5f;
constexpr int kStationsPerSide = 4;

}  // namespace

// At speed 5 a ball 3 units away moves at 5 units a second, one 0.7 away at 3.5 and one 0.3 away
// at 2.5. The floor of one half lets the ball arrive instead of creeping ever closer.
eng::Vec3 GriffinBallsMovement::stepToward(eng::Vec3 from, eng::Vec3 to, float speed, float dt) {
    from.z = to.z = 0;
    const float distance = (to - from).length();
    return eng::math::moveTowards(from, to, speed * std::clamp(distance, 0.5f, 1.0f) * dt);
}

void GriffinBallsMovement::link() {
    if (!ChaObject) ChaObject = world().findWithTag(tags::kPlayer);
    if (!ChaCs)
        if (eng::Object* cha = ChaObject.get()) ChaCs = cha->get<character>();
    if (!ball1Cs)
        if (eng::Object* b = griffinBall1.get()) ball1Cs = b->get<GriffinBall>();
    if (!ball2Cs)
        if (eng::Object* b = griffinBall2.get()) ball2Cs = b->get<GriffinBall>();
}

void GriffinBallsMovement::onStart() {
    if (const eng::Object* start = startPosition.get())
        for (const eng::Ref<eng::Object>& ball : {griffinBall1, griffinBall2})
            if (eng::Object* b = ball.get()) b->setPosition(start->position());
    link();
}

bool GriffinBallsMovement::moveBall(eng::Object& ball, int station) {
    const eng::Object* to = positions[static_cast<size_t>(station)].get();
    // An unset station never counts as reached, and the ball stays where it is.
    if (!to) return false;
    const eng::Vec3 target{to->position().x, to->position().y, 0};
    ball.setPosition(stepToward(ball.position(), target, ballSpeed, time().deltaTime()));
    return (ball.position() - target).length() < kSamePlace;
}

void GriffinBallsMovement::update() {
    eng::Object* b1 = griffinBall1.get();
    eng::Object* b2 = griffinBall2.get();
    if (!b1 || !b2) return;
    if (!firstPositionReached) {
        // Both calls are made before the test: inside the condition, ball 2 would not move until
        // ball 1 had arrived.
        const bool there1 = moveBall(*b1, kFirstStationBall1);
        const bool there2 = moveBall(*b2, kFirstStationBall2);
        if (there1 && there2) {
            ball1Up = ball2Up = true;
            ball1Position = kFirstStationBall1;
            ball2Position = kFirstStationBall2;
            firstPositionReached = true;
        }
        return;
    }
    stepBall(*b1, ball1Cs.get(), ball1Position, ball1PositionSelected, goToPositionBall1, ball2Position);
    stepBall(*b2, ball2Cs.get(), ball2Position, ball2PositionSelected, goToPositionBall2, ball1Position);
}

void GriffinBallsMovement::stepBall(eng::Object& ball, GriffinBall* cs, int& lastStation, bool& selected, int& goTo,
                                    int otherLast) {
    if (!cs) return;
    if (const eng::Object* cha = ChaObject.get()) cs->LookAtCharacter(cha->position().xy());
    if (!selected) {
        goTo = drawStation(lastStation, otherLast);
        selected = true;
        cs->canMove = true;
    }
    if (!cs->canMove) return;
    if (moveBall(ball, goTo)) {
        lastStation = goTo;
        cs->Attack(world().random().range(1, 2));
        cs->canMove = false;
    }
}

// With top false and the balls last on 0 and 3, the draw is between 1 and 2. At most two of the
// four stations are ruled out, so the range is never empty; after the character changes sides,
// stations last reached on the old side rule out none.
int GriffinBallsMovement::drawStation(int lastOfBall1, int lastOfBall2) {
    const character* cha = ChaCs.get();
    const int first = cha && cha->top ? kStationsPerSide : 0;
    std::array<int, kStationsPerSide> open{};
    int count = 0;
    for (int s = first; s < first + kStationsPerSide; ++s)
        if (s != lastOfBall1 && s != lastOfBall2) open[static_cast<size_t>(count++)] = s;
    return open[static_cast<size_t>(world().random().range(0, count - 1))];
}

void GriffinBallsMovement::stationDone(int ballId) {
    if (ballId == 1) ball1PositionSelected = false;
    if (ballId == 2) ball2PositionSelected = false;
}

}  // namespace game
