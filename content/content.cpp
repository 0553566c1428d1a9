#include "content/content.hpp"

#include "content/ads/ad_settings.hpp"
#include "content/common/pickups.hpp"
#include "content/common/player_projectiles.hpp"
#include "content/levels/level_table.hpp"
#include "content/scenes/scenes.hpp"
#include "content/state/game_state.hpp"
#include "engine/ads/ad_system.hpp"
#include "engine/animation/animation_system.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/frame_pool.hpp"
#include "engine/core/storage_system.hpp"
#include "engine/effects/collider_overlap_query.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/platform/app_events.hpp"
#include "engine/render/render_system.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/player/character.hpp"

#include <algorithm>

namespace content {

bool Services::hasFlag(const std::string& flag) const {
    return std::find(testFlags.begin(), testFlags.end(), flag) != testFlags.end();
}

namespace {

// --test-option immortal: the scene's character never dies, for end-to-end runs through whole stages.
// It also keeps one heart: a character at no hearts stops the stage's clock, and the run would stand.
class ImmortalCharacter : public eng::System {
public:
    void input(eng::World& world) override {
        if (auto* c = world.findComponent<game::character>(true)) {
            c->IsInmortal = true;
            if (c->Health < 1) c->Health = 1;
        }
    }
};

}  // namespace

void installEngineLayers(eng::World& world, Services& services) {
    // In frame order within each phase: physics steps before anything reads contacts; the UI routes
    // pointers before updates; audio follows the frame's plays; rendering comes last.
    world.emplaceSystem<eng::PhysicsSystem>();
    world.emplaceSystem<eng::ColliderOverlapQuery>(world);
    world.emplaceSystem<eng::UISystem>();
    world.emplaceSystem<eng::AnimationSystem>();
    world.emplaceSystem<eng::TweenSystem>();
    world.emplaceSystem<eng::AudioSystem>(services.silent ? eng::AudioSystem::Output::Silent : eng::AudioSystem::Output::Device,
                                          services.assetDir);
    const AdStandIn ads = services.hasFlag("ads-offline") ? AdStandIn::Offline : adSettings().standIn;
    world.emplaceSystem<eng::AdSystem>(makeAdService(ads));
    world.emplaceSystem<eng::AppEvents>();
    world.emplaceSystem<eng::RenderSystem>(services.render);
    world.emplaceSystem<eng::StorageSystem>(services.storage);
    if (services.hasFlag("immortal")) world.emplaceSystem<ImmortalCharacter>();
    // Room for the timed sequences a busy stage runs at once (every hit starts three), so none of
    // their frames is first allocated mid-play.
    eng::frame_pool::keepReady(24, 1024);
}

void registerContent(eng::World& world, Services& services) {
    eng::Templates& templates = world.templates();
    registerPlayerProjectiles(templates);
    registerPickupTemplates(templates);
    registerLevelTemplates(templates);
    scenes::registerAll(world, services);
}

void ensureGameState(eng::World& world, Services& services) {
    if (game::GameStats::stats) return;
    eng::Object& state = world.create("GameStats");
    world.keepAcrossScenes(state);
    addGameState(state, services.storage);
}

eng::InputRecorder::Namer controlNamer(eng::World& world) {
    return [&world](eng::Vec2 at) -> std::string {
        auto* ui = world.system<eng::UISystem>();
        eng::Object* control = ui ? ui->controlAt(world, at) : nullptr;
        if (!control) return eng::InputRecorder::kNothing;
        if (control == ui->controlAt(world, world.input().keyboardPointerPosition)) return {};
        return control->path();
    };
}

eng::InputScript::Locator controlLocator(eng::World& world) {
    return [&world](std::string_view path) -> std::optional<eng::Vec2> {
        eng::Object* o = world.findByPath(path);
        if (!o || !o->activeInHierarchy()) return std::nullopt;
        auto* rect = o->get<eng::RectTransform>();
        if (!rect) return std::nullopt;
        // Where it is now, through its parents: the last layout pass may be frames old when nothing is
        // drawn (a headless run draws only its last frame), and a page may have slid since.
        return rect->middleNow();
    };
}

}  // namespace content
