#pragma once
// Creates one copy of a "Prefabs/" template at a time, at a random height near the spawner: 3 to 6 s
// after the previous copy has brought the count to 0. The spawner keeps to the half of the screen the
// character is in. The mage hand spawner and the pickup group spawner are two of these.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/template_choices.hpp"

#include <string>
#include <vector>

namespace game {

class character;

class TimedTemplateSpawner : public eng::Component {
public:
    float spawnTime = 0;
    bool Currency = false;    // a copy is out and the timer is stopped
    bool currencies = false;  // a copy was created since the last reset
    float TokenCount = 0;     // must fall to 0 before the next copy
    std::vector<std::string> TokenName;
    int TokenType = 1;        // index into TokenName of the next copy
    eng::Ref<character> Cha;

    static constexpr float kMinWait = 3, kMaxWait = 6;
    static constexpr float kLowOffset = -1, kHighOffset = 5;
    static constexpr float kHalfHeight = 5.48f;

    void SetTokenCount(int count) { TokenCount = static_cast<float>(count); }
    void OneDown() { TokenCount -= 1; }

    void onCreate() override;
    void onStart() override;
    void update() override;

protected:
    // The names below "Prefabs/" this spawner makes, and which one comes next.
    virtual const std::vector<std::string>& templateNames() const { return TokenName; }
    virtual size_t nextTemplate() const { return static_cast<size_t>(TokenType); }

private:
    void drawNext();
    eng::TemplateChoices templates_{"Prefabs/"};
};

}  // namespace game
