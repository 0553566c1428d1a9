#pragma once
// A headless platform that draws for real (software canvas), over an asset folder of its own: test
// sprites written here, with the shipped fonts linked in.

#include "engine/core/world.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_render_backend.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace render_test {

inline const eng::Color kBackground = eng::Color::hex("#203040");

// Quarters in four colours: which one lands where shows how a sprite was turned or mirrored.
inline constexpr const char* kQuartersSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="0" y="0" width="50" height="50" fill="#ff0000"/>)"
    R"(<rect x="50" y="0" width="50" height="50" fill="#00ff00"/>)"
    R"(<rect x="0" y="50" width="50" height="50" fill="#0000ff"/>)"
    R"(<rect x="50" y="50" width="50" height="50" fill="#ffff00"/>)"
    R"(</svg>)";

inline constexpr const char* kRedSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="0" y="0" width="100" height="100" fill="#ff0000"/></svg>)";

class AssetFolder {
public:
    AssetFolder() {
        root_ = std::filesystem::temp_directory_path() /
                ("starhollow-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(root_ / "sprites");
        write("sprites/quarters.svg", kQuartersSvg);
        write("sprites/red.svg", kRedSquareSvg);
        const char* shipped = std::getenv("STARHOLLOW_ASSET_DIR");
        if (shipped) std::filesystem::create_directory_symlink(std::filesystem::path(shipped) / "fonts", root_ / "fonts");
    }
    ~AssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    void write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    std::string path() const { return root_.string(); }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path root_;
};

// A world drawn by a headless platform's software renderer, seen by a camera at the origin whose
// view is 19.2 x 10.8 units (100 canvas pixels per unit).
struct DrawnWorld {
    AssetFolder assets;
    eng::Platform platform{eng::PlatformOptions{.headless = true, .wantFramesDrawn = true, .assetDir = assets.path()}};
    eng::World world;
    eng::RenderSystem* render = nullptr;

    DrawnWorld() {
        render = &world.emplaceSystem<eng::RenderSystem>(platform.renderBackend());
        eng::Camera& camera = world.create("Main Camera").add<eng::Camera>();
        camera.background = kBackground;
    }
    eng::SdlRenderBackend& backend() { return *platform.sdlBackend(); }
    eng::FramePixels drawFrame() {
        world.frame(1.0 / 60.0);
        platform.present();
        return backend().readFrame();
    }
};

// A sprite of `size` world units at `position`, named after its picture.
inline eng::SpriteRenderer& addSprite(eng::World& world, const char* sprite, eng::Vec3 position, eng::Vec2 size) {
    eng::Object& o = world.create(sprite);
    o.setPosition(position);
    eng::SpriteRenderer& r = o.add<eng::SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    return r;
}

inline bool near(eng::FramePixels::Pixel p, eng::Color c, int tolerance = 8) {
    auto close = [&](uint8_t v, float f) { return std::abs(int(v) - int(f * 255.0f + 0.5f)) <= tolerance; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

// A parameterised case's name as a test name: its `name` with everything but letters and digits as '_'.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

}  // namespace render_test
