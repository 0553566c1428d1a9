/*
 * Keeps the registered scenes and turns a request for one into a switch of the world. A background
 * request queues a handle shared with the caller; advance() works on the front one a step per call
 * and finally switches. loadNow() switches directly and leaves queued loads in place, so they
 * still happen later. Queued loads point into scenes_, so scenes must be added before loads are
 * asked for.
 */
#include "engine/core/scenes.hpp"

#include "engine/core/log.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"

namespace eng {

void SceneManager::add(int buildIndex, std::string name, std::function<void(World&)> build) {
    scenes_.push_back(SceneInfo{buildIndex, std::move(name), std::move(build)});
}

const SceneInfo* SceneManager::find(std::string_view name) const {
    // With duplicate names the scene added first wins.
    for (const SceneInfo& s : scenes_)
        if (equalsIgnoreCase(s.name, name)) return &s;
    return nullptr;
}

const SceneInfo* SceneManager::find(int buildIndex) const {
    for (const SceneInfo& s : scenes_)
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

bool SceneManager::isActive(std::string_view name) const { return equalsIgnoreCase(activeName_, name); }

std::shared_ptr<SceneLoad> SceneManager::start(const SceneInfo* scene, std::string_view asked) {
    if (!scene) {
        log::error("scene " + std::string(asked) + " is not in the build");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex = scene->buildIndex;
    pending_.push_back({load, scene, 0});
    return load;
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(std::string_view name) { return start(find(name), name); }

std::shared_ptr<SceneLoad> SceneManager::loadAsync(int buildIndex) {
    // Appended rather than concatenated: g++ 12 warns falsely (-Wrestrict) on "literal" + to_string.
    std::string asked = "#";
    asked += std::to_string(buildIndex);
    return start(find(buildIndex), asked);
}

bool SceneManager::loadNow(std::string_view name) {
    const SceneInfo* s = find(name);
    if (!s) {
        log::error("scene " + std::string(name) + " is not in the build");
        return false;
    }
    switchTo(*s);
    return true;
}

bool SceneManager::loadNow(int buildIndex) {
    const SceneInfo* s = find(buildIndex);
    if (!s) {
        log::error("scene #" + std::to_string(buildIndex) + " is not in the build");
        return false;
    }
    switchTo(*s);
    return true;
}

void SceneManager::advance() {
    if (pending_.empty()) return;
    // One load at a time, in the order asked.
    Pending& p = pending_.front();
    if (p.frames < kLoadFrames) {
        ++p.frames;
        // With kLoadFrames at 3, three calls give 0.3, 0.6 and 0.9; the fourth makes the switch.
        p.load->progress = 0.9f * static_cast<float>(p.frames) / kLoadFrames;
        return;
    }
    // Copied and dequeued before the switch, because a build function may ask for another load,
    // and that push could move the element p refers to.
    Pending done = p;
    pending_.erase(pending_.begin());
    switchTo(*done.scene);
    done.load->progress = 1.0f;
    done.load->isDone = true;
}

void SceneManager::switchTo(const SceneInfo& scene) {
    world_.unloadSceneObjects();
    // Raised before the build, as are the active name and index, so objects created during it
    // already read the new scene's values.
    ++generation_;
    activeName_ = scene.name;
    activeIndex_ = scene.buildIndex;
    world_.beginBuild();
    if (scene.build) scene.build(world_);
    world_.endBuild();
    log::info("scene loaded: " + scene.name);
}

}  // namespace eng
