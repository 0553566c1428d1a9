#pragma once
// The Dungeon's laser hazards as templates under "Prefabs/": a lone emitter that starts itself once it
// has unfolded ("RayEmitter"), and the carrier of two emitters that slides in from the right, fires
// both in step and slides out when the stage ends ("RayCarrier", turned over for the mirrored world
// as "RayCarrier (Down)").
//
// Emitter graph: its beam "Fire" (flickers) -> "Stop" on "StopRay" (thins out in the 0.6 s the beam
// still stands). Carrier graph: Waiting (off to the right) -> "In" (slides in; "StartRays" at its
// end) -> Firing -> "End" (slides out). A lone emitter: Unfold ("StartRayLoop" at its end) -> Standing.

#include "engine/core/math.hpp"

namespace eng {
class Templates;
}

namespace content::dungeon {

inline constexpr const char* kRayEmitter = "RayEmitter";
inline constexpr const char* kRayCarrier = "RayCarrier";

// The carrier's emitters stand this far above and below its centre; each beam is this thick.
inline constexpr float kEmitterSpacing = 1.4f;
inline constexpr float kBeamThickness = 0.42f;
// How far to the right of its place a carrier waits before it slides in.
inline constexpr float kCarrierOffstage = 6.0f;
inline constexpr float kCarrierSlideSeconds = 1.2f;
inline constexpr float kRayChargeMax = 10;
// When each world's carrier slides in after its stage starts: half a cycle apart, so that while one
// world's beams stand the other's are charging or resting.
inline constexpr float kUpperCarrierStart = 4;
inline constexpr float kLowerCarrierStart = 12;

void registerRayTemplates(eng::Templates& templates);

}  // namespace content::dungeon
