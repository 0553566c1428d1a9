/*
 * Stores one 32-bit mask per layer, where bit b of row a says whether a meets b. Layers outside 0
 * to 31 meet nothing, and setting them is ignored.
 */
#pragma once
// Which of the 32 object layers meet which. Symmetric; every pair meets until told otherwise.

#include <array>
#include <cstdint>

namespace eng {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(kAllLayers); }

    bool collide(int a, int b) const {
        if (!valid(a) || !valid(b)) return false;
        return (rows_[a] >> b) & 1u;
    }
    void set(int a, int b, bool on) {
        if (!valid(a) || !valid(b)) return;
        if (on) {
            // Both rows change together to keep the matrix symmetric: set(2, 5, false) clears bit
            // 5 of row 2 and bit 2 of row 5.
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        } else {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        }
    }
    uint32_t row(int layer) const { return valid(layer) ? rows_[layer] : 0u; }
    static bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }

private:
    std::array<uint32_t, kLayerCount> rows_;
};

}  // namespace eng
