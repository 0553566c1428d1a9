#pragma once
// A backend that draws nothing and remembers what it was asked: the draw calls of the last frame and how
// many textures were made, so tests can see drawing order, colours and caching.

#include "engine/render/render_backend.hpp"

#include <map>
#include <string>
#include <vector>

namespace ui_test {

struct DrawCall {
    eng::TextureId texture;
    eng::Color color;        // of the first vertex
    eng::Rect bounds;        // of all vertices
    int vertexCount;
    std::vector<eng::Vertex> vertices;
};

class RecordingBackend : public eng::RenderBackend {
public:
    eng::TextureId texture(std::string_view path, int w, int h) override {
        ++textureRequests;
        return idFor("tex:" + std::string(path) + ":" + std::to_string(w) + "x" + std::to_string(h), {float(w), float(h)});
    }
    eng::TextureId text(std::string_view utf8, const eng::TextStyle& style) override {
        ++textRequests;
        if (texts.empty() || texts.back() != utf8) texts.emplace_back(utf8);
        // A stand-in measure: half the size per byte wide, the size high.
        return idFor("text:" + std::string(utf8) + ":" + style.font + ":" + std::to_string(style.size),
                     {0.5f * style.size * utf8.size(), float(style.size)});
    }
    eng::Vec2 textureSize(eng::TextureId id) const override {
        auto it = sizes.find(id);
        return it == sizes.end() ? eng::Vec2{} : it->second;
    }
    void drawGeometry(eng::TextureId tex, const eng::Vertex* v, int n, const int*, int) override {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < n; ++i) {
            x0 = std::min(x0, v[i].position.x);
            y0 = std::min(y0, v[i].position.y);
            x1 = std::max(x1, v[i].position.x);
            y1 = std::max(y1, v[i].position.y);
        }
        calls.push_back({tex, n > 0 ? v[0].color : eng::Color{}, {x0, y0, x1 - x0, y1 - y0}, n, {v, v + n}});
    }
    void clear(eng::Color) override { calls.clear(); }
    bool draws() const override { return false; }

    // Distinct labels made so far (a real backend rasterises each once).
    int madeTexts() const {
        int n = 0;
        for (auto& [k, v] : ids) n += k.rfind("text:", 0) == 0;
        return n;
    }

    std::string nameOf(eng::TextureId id) const {
        for (auto& [k, v] : ids)
            if (v == id) return k;
        return {};
    }

    std::vector<DrawCall> calls;
    std::vector<std::string> texts;
    int textureRequests = 0;
    int textRequests = 0;

private:
    eng::TextureId idFor(const std::string& key, eng::Vec2 size) {
        auto [it, added] = ids.try_emplace(key, eng::TextureId(ids.size() + 1));
        if (added) sizes[it->second] = size;
        return it->second;
    }
    std::map<std::string, eng::TextureId> ids;
    std::map<eng::TextureId, eng::Vec2> sizes;
};

}  // namespace ui_test
