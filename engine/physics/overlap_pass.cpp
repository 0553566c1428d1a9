/*
 * Finds overlapping pairs by sweeping boxes sorted along x, and reports only what changed since
 * the previous run. Each run re-sorts the slots, collects the touching pairs as sorted integer
 * keys, and compares them with the kept list to get exits and enters. Removing a slot reports its
 * exits at once, outside a run.
 */
#include "engine/physics/overlap_pass.hpp"

#include "engine/core/object.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The smaller slot goes first, so a pair has one key whichever way it is found: slots 7 and 3 as a
// trigger give 3 in the high half and 7 x 2 + 1 = 15 in the low. Slots must stay below 2^31 to
// fit. Since the trigger flag is part of the key, changing it ends the pair and starts another.
uint64_t pairKey(uint32_t a, uint32_t b, bool trigger) {
    if (a > b) std::swap(a, b);
    return (uint64_t(a) << 32) | (uint64_t(b) << 1) | (trigger ? 1u : 0u);
}

OverlapPass::Change changeOf(uint64_t key, bool entered) {
    return {uint32_t(key >> 32), uint32_t((key & 0xFFFFFFFFu) >> 1), (key & 1u) != 0, entered};
}

// Keys of the sorted list `from` missing from the sorted list `other`, as changes.
void appendDifference(const std::vector<uint64_t>& from, const std::vector<uint64_t>& other, bool entered,
                      std::vector<OverlapPass::Change>& out) {
    // j never moves back, so one pass over both lists is enough, provided both are sorted.
    size_t j = 0;
    for (uint64_t key : from) {
        while (j < other.size() && other[j] < key) ++j;
        if (j == other.size() || other[j] != key) out.push_back(changeOf(key, entered));
    }
}

}  // namespace

void OverlapPass::remove(uint32_t slot, std::vector<Change>& out) {
    std::erase(order_, slot);
    auto involves = [slot](uint64_t key) {
        return uint32_t(key >> 32) == slot || uint32_t((key & 0xFFFFFFFFu) >> 1) == slot;
    };
    for (uint64_t key : pairs_)
        if (involves(key)) out.push_back(changeOf(key, false));
    // Without this, a new collider given the same slot would inherit the old pairs and miss its
    // enters. Erasing keeps the list sorted.
    std::erase_if(pairs_, involves);
}

bool OverlapPass::touching(const OverlapProxy& a, const OverlapProxy& b) {
    if (overlap(a.shape, b.shape)) return true;
    if (!a.swept && !b.swept) return false;
    // Walk both along their paths in steps of half the thinner shape.
    Vec2 da = a.swept ? a.shape.center - a.previous.center : Vec2{};
    Vec2 db = b.swept ? b.shape.center - b.previous.center : Vec2{};
    // Only relative motion counts, so two shapes moving together need no extra samples.
    float travel = (da - db).length();
    float stepLength = 0.5f * std::min(a.shape.thickness(), b.shape.thickness());
    if (stepLength <= 0 || travel <= stepLength) {
        return overlap(a.swept ? a.previous : a.shape, b.swept ? b.previous : b.shape);
    }
    // Travel 3 with a thinner shape of 0.5 gives steps of 0.25, hence 12 samples. The loop stops
    // short of t = 1 because the current poses were tested first.
    int steps = std::min(64, int(std::ceil(travel / stepLength)));
    Vec2 a0 = a.shape.center - da, b0 = b.shape.center - db;
    for (int k = 0; k < steps; ++k) {
        float t = float(k) / float(steps);
        if (overlap(a.shape.movedTo(a0 + da * t), b.shape.movedTo(b0 + db * t))) return true;
    }
    return false;
}

void OverlapPass::run(const std::vector<OverlapProxy>& proxies, std::vector<Change>& out) {
    // Insertion sort: the order barely changes between steps.
    for (size_t i = 1; i < order_.size(); ++i) {
        uint32_t slot = order_[i];
        float key = proxies[slot].box.minX;
        size_t j = i;
        while (j > 0 && proxies[order_[j - 1]].box.minX > key) {
            order_[j] = order_[j - 1];
            --j;
        }
        order_[j] = slot;
    }

    next_.clear();
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t sa = order_[i];
        const OverlapProxy& a = proxies[sa];
        for (size_t j = i + 1; j < n; ++j) {
            const uint32_t sb = order_[j];
            const OverlapProxy& b = proxies[sb];
            // Boxes are sorted by left edge, so no later one can reach a either.
            if (b.box.minX >= a.box.maxX) break;
            // Testing one side's mask relies on the layer masks being symmetric, as sweep order
            // decides which collider is a.
            if (!((a.meets >> b.layer) & 1u)) continue;
            if (a.box.minY >= b.box.maxY || b.box.minY >= a.box.maxY) continue;
            const bool trigger = a.trigger || b.trigger;
            if (!trigger && (a.dynamic || b.dynamic)) continue;  // a Box2D contact
            if (a.owner == b.owner || a.object->isChildOf(*b.object) || b.object->isChildOf(*a.object)) continue;
            if (touching(a, b)) next_.push_back(pairKey(sa, sb, trigger));
        }
    }
    std::sort(next_.begin(), next_.end());

    // Ended pairs, then new ones.
    appendDifference(pairs_, next_, false, out);
    // Exits are already in the list by now, so a pair whose trigger flag changed reports its exit
    // before its enter.
    appendDifference(next_, pairs_, true, out);
    pairs_.swap(next_);
}

}  // namespace eng
