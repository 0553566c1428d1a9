#pragma once
// A power the character can carry: authored, shared, read-only data. Its id alone decides what a
// cast does; the other fields feed the store, the menus and the HUD.

#include <string>

#include "engine/core/math.hpp"

namespace game {

struct Power {
    std::string name;          // English name
    std::string Español_Name;  // Spanish name
    std::string iconLight;     // sprite name, when carried as the light power
    std::string iconDark;      // sprite name, when carried as the dark power
    float mana = 0;            // per tap cast, or per second of a hold
    float Damage = 0;          // per projectile, or per beam tick
    std::string description;
    std::string Español_Description;
    int id = 0;
    int Cost = 0;              // coins in the store
    bool Piercing = false;     // informational: behaviour comes from id
    bool HealthAbsorb = false; // informational
    bool DoubleCast = false;   // informational
    std::string RarityDisplay; // sprite name of the rarity badge
    int Rarity = 1;            // 1 to 4
    eng::Color rarityColor = eng::Color::white();
};

// The picture of a power icon (a sprite name of the record) below assets/; empty for no icon.
inline std::string powerIconPath(const std::string& icon) { return icon.empty() ? std::string() : "sprites/" + icon + ".svg"; }

}  // namespace game
