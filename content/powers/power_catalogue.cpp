#include "content/powers/power_catalogue.hpp"

#include <array>

namespace content {
namespace {

using game::Power;

// Rarity follows the tier: common, rare, epic, legendary.
eng::Color rarityColour(int rarity) {
    switch (rarity) {
        case 2: return eng::Color::hex("#5bc0eb");
        case 3: return eng::Color::hex("#b48cff");
        case 4: return eng::Color::hex("#f2c14e");
        default: return eng::Color::hex("#e8d5b0");
    }
}

Power power(int id, const char* icon, const char* english, const char* spanish, float mana, float damage, int cost,
            const char* description, const char* spanishDescription) {
    Power p;
    p.id = id;
    p.name = english;
    p.Español_Name = spanish;
    p.iconLight = p.iconDark = std::string("powers/") + icon;
    p.mana = mana;
    p.Damage = damage;
    p.Cost = cost;
    p.description = description;
    p.Español_Description = spanishDescription;
    p.Rarity = id % 10 == 0 ? 1 : (id % 10 > 4 ? 4 : id % 10);
    p.RarityDisplay = "powers/rarity_" + std::to_string(p.Rarity);
    p.rarityColor = rarityColour(p.Rarity);
    return p;
}

// Mana bars start at 30, so a tier-1 tap power casts about ten times per bar and a hold power
// burns a full bar in about five seconds. Prices grow faster than damage: a stage pays for about
// one tier step. The laser ticks every frame (tier 3 light: every 0.1 s), hence its small damage; the
// tier-3 dark beam and tier 4 burn whole points. No tier is weaker than the one below it: more damage
// per cast (per second for the beam, on either side), or the same cover for less mana. A radish that
// seeks its book is worth a little less per hit than the straight carrot of its price.
const std::array<Power, 21> kPowers = [] {
    std::array<Power, 21> all = {
        power(1, "carrot_1", "Carrot Missile", "Misil de Zanahoria", 3, 2, 40,
              "Fires a carrot straight ahead.", "Dispara una zanahoria hacia delante."),
        power(2, "carrot_2", "Sharp Carrot", "Zanahoria Afilada", 3, 3.2f, 60,
              "A harder carrot for harder foes.", "Una zanahoria más dura para enemigos más duros."),
        power(3, "carrot_3", "Piercing Carrot", "Zanahoria Perforante", 4, 4, 140,
              "Flies on through every enemy it hits.", "Atraviesa a todos los enemigos que toca."),
        power(4, "carrot_4", "Twin Carrots", "Zanahorias Gemelas", 5, 5, 260,
              "Two piercing carrots at once.", "Dos zanahorias perforantes a la vez."),
        power(11, "ear_shield_1", "Ear Shield", "Escudo de Orejas", 6, 0, 50,
              "Blocks every hit for one second.", "Bloquea todos los golpes durante un segundo."),
        power(12, "ear_shield_2", "Quick Ear Shield", "Escudo de Orejas Rápido", 4, 0, 100,
              "A cheaper shield, cast more often.", "Un escudo más barato, para usarlo más a menudo."),
        power(13, "ear_shield_3", "Healing Ears", "Orejas Sanadoras", 4, 0, 180,
              "The first shot it blocks gives a heart.", "El primer disparo que bloquea da un corazón."),
        power(14, "ear_shield_4", "Guardian Ears", "Orejas Guardianas", 3, 0, 300,
              "A cheap healing shield.", "Un escudo sanador y barato."),
        power(21, "radish_1", "Radish Missile", "Misil de Rábano", 4, 3, 70,
              "A radish that seeks the nearest enemy.", "Un rábano que busca al enemigo más cercano."),
        power(22, "radish_2", "Radish Pair", "Par de Rábanos", 5, 2.4f, 140,
              "Two seeking radishes.", "Dos rábanos que buscan enemigos."),
        power(23, "radish_3", "Radish Volley", "Ráfaga de Rábanos", 6, 2.4f, 220,
              "Three seeking radishes.", "Tres rábanos que buscan enemigos."),
        power(24, "radish_4", "Radish Storm", "Tormenta de Rábanos", 6, 3.2f, 340,
              "Three strong seeking radishes.", "Tres rábanos fuertes que buscan enemigos."),
        power(31, "kick_1", "Kick", "Patada", 4, 1, 60,
              "Kicks enemy shots away.", "Aparta de una patada los disparos enemigos."),
        power(32, "kick_2", "Strong Kick", "Patada Fuerte", 3, 1.5f, 120,
              "A cheaper kick that hits harder.", "Una patada más barata y más fuerte."),
        power(33, "kick_3", "Return Kick", "Patada de Vuelta", 3, 2, 200,
              "Sends enemy shots back where they came from.", "Devuelve los disparos enemigos a su origen."),
        power(34, "kick_4", "Master Kick", "Patada Maestra", 2, 3, 320,
              "A cheap kick that returns every shot.", "Una patada barata que devuelve todos los disparos."),
        power(41, "none", "Empty Spell", "Hechizo Vacío", 0, 0, 0,
              "Does nothing at all.", "No hace nada."),
        power(51, "laser_1", "Magic Laser", "Láser Mágico", 6, 0.15f, 90,
              "Hold to burn a beam through the air.", "Mantén pulsado para lanzar un rayo."),
        power(52, "laser_2", "Bright Laser", "Láser Brillante", 6, 0.25f, 170,
              "A stronger beam.", "Un rayo más fuerte."),
        power(53, "laser_3", "Pulse Laser", "Láser Pulsante", 7, 1.6f, 260,
              "Light: ten heavy pulses a second. Dark: a steady burn.",
              "Luz: diez pulsos fuertes por segundo. Oscuridad: quema constante."),
        power(54, "laser_4", "Star Laser", "Láser Estelar", 8, 1, 400,
              "The strongest beam of all.", "El rayo más fuerte de todos."),
    };
    for (auto& p : all) {
        p.Piercing = p.id == 3 || p.id == 4;
        p.HealthAbsorb = p.id == 13 || p.id == 14;
        p.DoubleCast = p.id == 4 || p.id == 22;
    }
    return all;
}();

}  // namespace

std::span<const game::Power> powerCatalogue() { return kPowers; }

const game::Power* findPower(int id) {
    for (const auto& p : kPowers)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace content
