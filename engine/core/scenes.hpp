#pragma once
// Scenes by build index and name (names compared ignoring case), loaded in the background:
// the progress climbs to 0.9 over a few frames while the old scene keeps running, then the
// old scene's objects go (survivors stay), the new scene is built, and the load is done.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
    std::function<void(World&)> build;
};

struct SceneLoad {
    float progress = 0;  // reaches 0.9 when ready, 1 once switched
    bool isDone = false;
    int buildIndex = -1;
};

class SceneManager {
public:
    // Frames a background load spends before the switch (progress rises by 0.9 / frames).
    static constexpr int kLoadFrames = 3;

    explicit SceneManager(World& world) : world_(world) {}

    void add(int buildIndex, std::string name, std::function<void(World&)> build);
    const SceneInfo* find(std::string_view name) const;
    const SceneInfo* find(int buildIndex) const;
    int count() const { return static_cast<int>(scenes_.size()); }

    // Background loads; an unknown scene logs a line and returns nullptr.
    std::shared_ptr<SceneLoad> loadAsync(std::string_view name);
    std::shared_ptr<SceneLoad> loadAsync(int buildIndex);
    // Switches at once (start-up and tests); false if the scene is unknown.
    bool loadNow(std::string_view name);
    bool loadNow(int buildIndex);

    const std::string& activeName() const { return activeName_; }
    int activeIndex() const { return activeIndex_; }
    bool isActive(std::string_view name) const;
    // Ticks every scene change, so objects can tell which scene they were built in.
    int generation() const { return generation_; }

    // Called by the frame loop at the end of each frame.
    void advance();

private:
    std::shared_ptr<SceneLoad> start(const SceneInfo* scene, std::string_view asked);
    void switchTo(const SceneInfo& scene);

    World& world_;
    std::vector<SceneInfo> scenes_;
    struct Pending {
        std::shared_ptr<SceneLoad> load;
        const SceneInfo* scene;
        int frames = 0;
    };
    std::vector<Pending> pending_;
    std::string activeName_;
    int activeIndex_ = -1;
    int generation_ = 0;
};

}  // namespace eng
