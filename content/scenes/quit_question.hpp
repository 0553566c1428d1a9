#pragma once
// The question the back key asks on the main menu's first page: leave the game? Yes ends it, no stays.
//
// Paths scripts tap, below "UI/": Quit Question/Frame/Yes, Quit Question/Frame/No.

#include "engine/core/ref.hpp"

namespace eng {
class BackNavigation;
class Object;
}  // namespace eng

namespace game {
class AudioManager;
class LanguageLabels;
}  // namespace game

namespace content {

// Builds the question into the canvas (hidden) and makes it what back does where no page shows.
eng::Object& buildQuitQuestion(eng::Object& canvas, eng::BackNavigation& back, game::LanguageLabels& labels,
                               eng::Ref<game::AudioManager> audio);

}  // namespace content
