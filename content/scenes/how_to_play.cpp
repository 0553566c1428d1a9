/*
 * Builds a menu window that shows one of two pictures at a time, and the lines of control help
 * under them. buildHowToPlay makes the window, hands its captions, images and picture paths to the
 * language manager, and wires the buttons that switch pages. addControlsLines finds that window's
 * frame by its path, so it has to run after buildHowToPlay on the same canvas. Its texts go into
 * the label table, not the language manager.
 */
#include "content/scenes/how_to_play.hpp"

#include "content/scenes/menu_pieces.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"
#include "game/localisation/language_labels.hpp"
#include "game/localisation/language_manager.hpp"

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

void buildHowToPlay(eng::Object& canvas, eng::Button& open, game::LanguageManager& language,
                    eng::Ref<game::AudioManager> audio) {
    language.HowToPlayButton = ui::captionOf(open);
    MenuWindow w = makeMenuWindow(canvas, "How To Play", {1560, 1020}, audio);
    language.HowToPlayTitle = w.title;
    language.BackHowToPlayButton = ui::captionOf(*w.close);
    // makeMenuWindow puts the back button in the middle of the bottom edge. It moves right here to
    // share the row with the page buttons: Movement at -420, Powers at -20, Back at 460.
    w.close->gameObject().get<eng::RectTransform>()->setAnchoredPosition({460, 36});

    const char* languages[] = {"en", "es", "fr"};
    // These pointer arrays and `languages` share one index order, so the loop writes straight into
    // the manager's own strings. For i = 1 the Spanish movement string becomes
    // "ui/how_to_play/movement_es.svg".
    std::string* movement[] = {&language.English_HowToPlayMovmentSprite, &language.Español_HowToPlayMovmentSprite,
                               &language.Frances_HowToPlayMovmentSprite};
    std::string* powers[] = {&language.English_HowToPlayPowersSpirte, &language.Español_HowToPlayPowersSpirte,
                             &language.Frances_HowToPlayPowersSpirte};
    for (int i = 0; i < 3; ++i) {
        *movement[i] = std::string("ui/how_to_play/movement_") + languages[i] + ".svg";
        *powers[i] = std::string("ui/how_to_play/powers_") + languages[i] + ".svg";
    }
    // A little less than the room between the title and the buttons: the controls' lines go under it.
    const Place picture = Place::centred({0, 55}, {1400, 670});
    // Both pictures take the same place, so one of them has to be hidden at any time. They start
    // on the English files, index 0.
    eng::Image& moving = ui::makeImage(*w.frame, "Movement Picture", *movement[0], picture);
    eng::Image& casting = ui::makeImage(*w.frame, "Powers Picture", *powers[0], picture);
    casting.gameObject().setActive(false);
    language.HowToPlayDisplayMovementImage = &moving;
    language.HowToPlayDisplayPowersImage = &casting;

    eng::Button& showMoving = ui::makeButton(*w.frame, "Movement", "Movement", Place::bottom({-420, 36}, {360, 110}));
    eng::Button& showCasting = ui::makeButton(*w.frame, "Powers", "Powers", Place::bottom({-20, 36}, {360, 110}));
    addClick(showMoving, audio);
    addClick(showCasting, audio);
    language.MovmentHowToPlayButton = ui::captionOf(showMoving);
    language.PowersHowToPlayButton = ui::captionOf(showCasting);
    eng::Ref<eng::Object> movingRef(&moving.gameObject());
    eng::Ref<eng::Object> castingRef(&casting.gameObject());
    // One flag drives both pictures, so they can't both be switched on by a click. The lambda
    // holds its refs by value because the listeners outlive this function.
    auto pick = [movingRef, castingRef](bool powersPage) {
        if (movingRef) movingRef->setActive(!powersPage);
        if (castingRef) castingRef->setActive(powersPage);
    };
    showMoving.onClick.addListener([pick] { pick(false); });
    showCasting.onClick.addListener([pick] { pick(true); });
    eng::Ref<eng::Object> window(w.root);
    // The page is picked before the window shows, so it reopens on the movement picture whichever
    // page was left last.
    open.onClick.addListener([window, pick] {
        pick(false);
        if (window) window->setActive(true);
    });
}

void addControlsLines(eng::Object& canvas, game::LanguageLabels& labels) {
    eng::Object* frame = canvas.findChild("How To Play/Frame");
    // Without the window there is nothing to write on, and no label is registered.
    if (!frame) return;
    struct Line {
        const char* name;
        float y;
        game::Texts texts;
    } lines[] = {
        {"Keys", -300,
         {"Keyboard: Space or Up rises, Z / Left Shift and X / Right Shift cast the left and right powers, P pauses, Esc goes back",
          "Teclado: Espacio o Arriba sube, Z / Mayús izq. y X / Mayús der. lanzan los poderes izquierdo y derecho, P pausa, Esc vuelve",
          "Clavier : Espace ou Haut monte, Z / Maj gauche et X / Maj droite lancent les pouvoirs gauche et droit, P pause, Échap retour"}},
        {"Controller", -340,
         {"Controller: A rises, the shoulder buttons or triggers cast the powers, Start pauses, B goes back",
          "Mando: A sube, los botones superiores o gatillos lanzan los poderes, Start pausa, B vuelve",
          "Manette : A monte, les boutons de tranche ou gâchettes lancent les pouvoirs, Start pause, B retour"}},
    };
    // The picture ends at 55 - 335 = -280, and the first line, 40 high around -300, starts right
    // there. The second sits 40 lower, so the lines touch without overlapping.
    for (Line& l : lines) {
        eng::Text& text = ui::makeLabel(*frame, l.name, l.texts[0], Place::centred({0, l.y}, {1480, 40}), 26);
        text.color = kParchment;
        // The texts are moved out only after the label above has read its first caption from them.
        labels.add(text, std::move(l.texts));
    }
}

}  // namespace content
