#pragma once
// Our own overlap pass for every pair Box2D would not touch: any pair with a trigger, and solid
// pairs where neither side is a dynamic body. Box2D makes contacts only where one body is dynamic,
// and gives sensors no continuous collision; the game's shots, enemies, pickups and the house move
// by their transform and must still meet each other and the character. Pairs are kept by collider
// slot across steps, so an object teleported (a pooled shot coming back in at the edge) keeps its
// pairs: only a pair that did not overlap last step is an enter. The colliders are kept sorted along
// x (an insertion sort of an almost sorted list) and swept, so a step costs about one test per
// neighbour and allocates nothing once the lists have grown.

#include "engine/physics/shape_2d.hpp"

#include <cstdint>
#include <vector>

namespace eng {

class Object;

struct OverlapProxy {
    Shape2D shape;
    Shape2D previous;   // where a continuous collider was at the previous pass
    Aabb box;           // for continuous ones, around both places
    uint32_t meets = 0; // the layer matrix row of its layer
    int layer = 0;
    const void* owner = nullptr;  // colliders of one body or one object never meet each other
    const Object* object = nullptr;  // nor do colliders of an object and of its ancestors
    bool trigger = false;
    bool dynamic = false;  // on a dynamic body: Box2D handles its solid pairs
    bool swept = false;
};

class OverlapPass {
public:
    // Room for a busy scene from the start, so the step does not grow its lists mid-stage.
    static constexpr size_t kExpectedPairs = 2048;
    OverlapPass() {
        pairs_.reserve(kExpectedPairs);
        next_.reserve(kExpectedPairs);
    }

    struct Change {
        uint32_t a, b;  // slots, a < b
        bool trigger;   // a trigger pair, or a solid pair of two bodies that do not move by simulation
        bool entered;   // false: the pair ended
    };

    void add(uint32_t slot) { order_.push_back(slot); }
    // The slot leaves: its current pairs are reported as ended (in slot order).
    void remove(uint32_t slot, std::vector<Change>& out);
    // Exits first, then enters, each in slot order.
    void run(const std::vector<OverlapProxy>& proxies, std::vector<Change>& out);
    size_t pairCount() const { return pairs_.size(); }

private:
    static bool touching(const OverlapProxy& a, const OverlapProxy& b);

    std::vector<uint32_t> order_;  // slots by box.minX
    std::vector<uint64_t> pairs_, next_;
};

}  // namespace eng
