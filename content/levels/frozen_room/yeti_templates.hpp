#pragma once
// The Yeti ("Prefabs/Yeti"), its ice fist ("Prefabs/IcePunch") and its lance volley
// ("Prefabs/IceLanceYeti"), with their art and clips.

namespace eng {
class Templates;
}

namespace content::frozen_room {

inline constexpr const char* kYeti = "Yeti";
// Its own wear (5 a volley, 5 a fist) takes about half of it: a steady caster who cannot fall kills it
// in about 67 s with the radish missile.
inline constexpr float kYetiFullHealth = 180;
// The volley's lances fly in the frame of the screen (their pool rides with the spawner places).
inline constexpr float kYetiLanceSpeed = 7;
inline constexpr const char* kVolleySound = "IceLanceLaunch";

void registerYetiTemplates(eng::Templates& templates);

}  // namespace content::frozen_room
