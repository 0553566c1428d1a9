/*
 * Sets up the scene chain for the flow tests and gives them steps for opening scenes, running
 * frames, tapping buttons and reading the save. SetUp makes the services first, since the engine
 * layers and the content are installed from them. The run state exists only once the intro has
 * been loaded, so openWithSave() comes before any use of stats().
 */
#include "flow/scene_chain_fixture.hpp"

#include "content/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/state/save_json.hpp"

#include <cstdlib>

namespace flowtest {

void SceneChainFixture::SetUp() {
    StateFixture::SetUp();
    const char* assets = std::getenv("STARHOLLOW_ASSET_DIR");
    services.emplace(content::Services{backend, *storage, assets ? assets : "", true, testFlags});
    content::installEngineLayers(*world, *services);
    content::registerContent(*world, *services);
}

void SceneChainFixture::TearDown() {
    // The world was set up from the services, so it has to go before they do.
    world.reset();
    services.reset();
    StateFixture::TearDown();
}

game::GameStats& SceneChainFixture::openWithSave(std::string_view scene,
                                                 const std::function<void(game::GameStats&)>& run) {
    // The intro creates the GameStats that stats() returns, and it needs a frame before that can
    // be relied on.
    world->scenes().loadNow(content::scenes::kIntroIndex);
    frames(1);
    game::GameStats& s = stats();
    if (run) {
        run(s);
        s.SaveStats();
    }
    world->scenes().loadNow(scene);
    frames(1);
    return s;
}

game::GameStats& SceneChainFixture::stats() const {
    game::GameStats* s = game::GameStats::stats.get();
    if (!s) throw std::runtime_error("no GameStats: the intro was not loaded");
    return *s;
}

void SceneChainFixture::frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kFrame);
}

bool SceneChainFixture::runUntilScene(std::string_view scene, double seconds) {
    // A scene that is already active costs no frame, and the loop stops as soon as the scene
    // opens, so callers see it before any further frame.
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !world->scenes().isActive(scene); ++i) frames(1);
    return world->scenes().isActive(scene);
}

void SceneChainFixture::tap(std::string_view path) {
    eng::Object* o = world->findByPath(path);
    // A failed assertion leaves only this function; the calling test goes on and fails at its next
    // check.
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
    auto* button = o->get<eng::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick.invoke();
}

bool SceneChainFixture::shown(std::string_view path) const {
    eng::Object* o = world->findByPath(path);
    return o && o->activeInHierarchy();
}

std::optional<game::SaveRecord> SceneChainFixture::savedFile() {
    return game::readSaveJson(readFile("player.text")).record;
}

}  // namespace flowtest
