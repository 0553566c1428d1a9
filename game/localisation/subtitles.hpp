#pragma once
// Timed subtitles under a clip, in the language of the moment: the saved language once one has been
// chosen, before that the device's own when it is one of the game's three; otherwise none are shown.
// Each line stays up for its time, in real time (the clip does not pause); the last one stays.

#include "engine/core/component.hpp"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Text;
}

namespace game {

class Subtitles : public eng::Component {
public:
    eng::Ref<eng::Text> SubtitleTextMesh;
    float initialTime = 0;
    std::vector<float> SubtitleTimers;  // seconds each line stays up
    std::vector<std::string> English_Subtitles;
    std::vector<std::string> Español_Subtitles;
    std::vector<std::string> Frances_Subtitles;
    // The device's language as "en", "es", "fr" or ""; the platform's by default.
    std::function<std::string()> deviceLanguage;

    void onStart() override;

private:
    eng::Sequence DisplaySubtitles(const std::vector<std::string>* lines);
};

}  // namespace game
