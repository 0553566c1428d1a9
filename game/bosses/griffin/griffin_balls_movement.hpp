#pragma once
// The griffin's two turret balls: from their start they go to their first stations (ball 1 to
// station 0, ball 2 to station 3), then each faces away from the character (its shots fly backwards
// along its x axis), and after each burst goes to a station of the character's side that neither ball
// last stood on. A ball slows down within a unit of its station, never below half its speed.
//
// Authoring: on the object holding both balls (inactive until the griffin's first appearance), with
// `startPosition`, eight stations (0-3 in the normal world, 4-7 in the mirrored one) and the balls.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

#include <array>

namespace game {

class GriffinBall;
class character;

class GriffinBallsMovement : public eng::Component {
public:
    eng::Ref<eng::Object> startPosition;
    std::array<eng::Ref<eng::Object>, 8> positions;
    eng::Ref<eng::Object> griffinBall1, griffinBall2;
    eng::Ref<GriffinBall> ball1Cs, ball2Cs;
    int ball1Position = 0, ball2Position = 0;  // the station each ball last reached
    bool ball1Up = false, ball2Up = false;
    bool ball1PositionSelected = false, ball2PositionSelected = false;
    int goToPositionBall1 = 0, goToPositionBall2 = 0;
    float ballSpeed = 5;
    bool firstPositionReached = false;
    eng::Ref<eng::Object> ChaObject;
    eng::Ref<character> ChaCs;

    static constexpr int kFirstStationBall1 = 0, kFirstStationBall2 = 3;

    // How far a ball moves toward `to` this frame: full speed from a unit away, slower nearer, never
    // below half.
    static eng::Vec3 stepToward(eng::Vec3 from, eng::Vec3 to, float speed, float dt);

    // Clears a ball's chosen station, so that the mover chooses its next one (the ball's burst is over).
    void stationDone(int ballId);

    void onStart() override;
    void update() override;

private:
    void link();
    // Moves the ball toward a station; true once it stands on it.
    bool moveBall(eng::Object& ball, int station);
    void stepBall(eng::Object& ball, GriffinBall* cs, int& lastStation, bool& selected, int& goTo, int otherLast);
    int drawStation(int lastOfBall1, int lastOfBall2);
};

}  // namespace game
