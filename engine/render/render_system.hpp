#pragma once
// Draws every registered drawable in sorting order through the backend, from the active camera.

#include "engine/core/world.hpp"
#include "engine/render/drawable.hpp"

#include <vector>

namespace eng {

class Camera;

class RenderSystem : public System {
public:
    explicit RenderSystem(RenderBackend& backend) : backend_(backend) {}

    void add(Drawable& d);
    void remove(Drawable& d);
    void setCamera(Camera* c) { camera_ = c; }
    Camera* camera() const { return camera_; }
    RenderBackend& backend() { return backend_; }
    RenderContext context() const;

    // Full-screen passes after the frame is drawn (the ripple); they read the frame through the backend.
    void addPostEffect(Drawable& d);
    void removePostEffect(Drawable& d);

    void render(World& world) override;
    // Off: frames run but nothing is drawn (a headless run that only keeps its last picture).
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }
    size_t drawableCount() const { return drawables_.size(); }

private:
    RenderBackend& backend_;
    bool drawing_ = true;
    Camera* camera_ = nullptr;
    std::vector<Drawable*> drawables_;
    // Drawing order: (layer, order, registration index). std::stable_sort would allocate every frame.
    struct SortKey {
        int layer, order;
        size_t index;
        Drawable* drawable;
    };
    std::vector<SortKey> sorted_;
    std::vector<Drawable*> postEffects_;
    int sceneGeneration_ = 0;  // the scene change last told to the backend
};

// The render system of a component's world, or nullptr (worlds in tests may have none).
RenderSystem* renderSystemOf(const Component& c);

}  // namespace eng
