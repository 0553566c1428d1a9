#pragma once
// The clockwork griffin as the template "Prefabs/Griffin" (the boss container with the body, its laser,
// the two silence fields and the turret balls with their eight stations), and its shots in their
// containers: the fan's "EnergyBalls" and the turret balls' "GriffinBallsProyectiles".

namespace eng {
class Templates;
}

namespace content::steampunk {

inline constexpr const char* kGriffin = "Griffin";

// Tuning the level's tests and benchmark read.
inline constexpr float kFanShotSpeed = 11;
inline constexpr float kTurretShotSpeed = -5.0f;  // its ball faces away from the character
// The turret balls drift from station to station, so that each fires a burst every few seconds.
inline constexpr float kTurretBallSpeed = 0.6f;

void registerGriffinTemplates(eng::Templates& templates);

}  // namespace content::steampunk
