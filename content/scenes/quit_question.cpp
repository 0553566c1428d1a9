/*
 * Builds a hidden yes/no window and ties it to the back key. BackNavigation gets the window
 * together with its No button, and its fallback action opens the window. Yes asks the world to
 * quit, while No only hides the window.
 */
#include "content/scenes/quit_question.hpp"

#include "content/scenes/main_menu_options.hpp"
#include "content/scenes/menu_pieces.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/back_navigation.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/localisation/language_labels.hpp"

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

eng::Object& buildQuitQuestion(eng::Object& canvas, eng::BackNavigation& back, game::LanguageLabels& labels,
                               eng::Ref<game::AudioManager> audio) {
    eng::Object& question = buildMenuModal(canvas, "Quit Question", {960, 460}, 0.75f);
    // Text and buttons hang on the modal's child called Frame, so buildMenuModal has to supply one
    // by that name.
    eng::Object& frame = *question.findChild("Frame");
    eng::Text& text = ui::makeLabel(frame, "Question", "", Place::centred({0, 90}, {880, 120}), 60);
    text.bold = true;
    text.color = kParchment;
    labels.add(text, {"Leave the game?", "¿Salir del juego?", "Quitter le jeu ?"});
    eng::Button& yes = ui::makeButton(frame, "Yes", "", Place::centred({-220, -110}, {340, 120}));
    eng::Button& no = ui::makeButton(frame, "No", "", Place::centred({220, -110}, {340, 120}));
    labels.add(*ui::captionOf(yes), {"Yes", "Sí", "Oui"});
    labels.add(*ui::captionOf(no), {"No", "No", "Non"});
    addClick(yes, audio);
    addClick(no, audio);
    eng::World& world = canvas.world();
    yes.onClick.addListener([&world] { world.requestQuit(); });
    eng::Ref<eng::Object> shown(&question);
    no.onClick.addListener([shown] {
        if (shown) shown->setActive(false);
    });
    question.setActive(false);
    back.add(question, &no, eng::BackNavigation::Layer::Window);
    // This is an assignment, not an added listener: a later one to the same member would replace
    // it.
    back.otherwise = [shown] {
        if (shown) shown->setActive(true);
    };
    return question;
}

}  // namespace content
