/*
 * Counts each request and returns fixed ids, with 0 for an empty path or text.
 */
#include "engine/render/null_render_backend.hpp"

namespace eng {

TextureId NullRenderBackend::texture(std::string_view assetPath, int, int) {
    ++counts_.textureRequests;
    return assetPath.empty() ? 0 : kImage;
}

TextureId NullRenderBackend::text(std::string_view utf8, const TextStyle&) {
    ++counts_.textRequests;
    return utf8.empty() ? 0 : kText;
}

void NullRenderBackend::drawGeometry(TextureId, const Vertex*, int vertexCount, const int*, int indexCount) {
    ++counts_.drawCalls;
    // A negative count would wrap to a huge number in the unsigned total, so it adds nothing.
    counts_.vertices += vertexCount > 0 ? uint64_t(vertexCount) : 0;
    counts_.indices += indexCount > 0 ? uint64_t(indexCount) : 0;
}

void NullRenderBackend::clear(Color) { ++counts_.clears; }

}  // namespace eng
