#pragma once

#include <optional>

#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/CameraView.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/paint/GlyphAtlas.h"

namespace Rubbleyard {

/// Draws a view's texts, then its quads from back to front.
class EffectPass {
public:
    EffectPass();

    void Draw(const CameraView& view, PassStats& stats);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    void AddQuad(const DrawList::Quad& quad, float opacity);
    void DrawText(const WorldText& label, PassStats& stats);
    void Flush(GLuint texture, PassStats& stats);

    Gl::Program program;
    Gl::Texture stamps;
    /// Made for the first text.
    std::optional<GlyphAtlas> glyphs;
    Gl::VertexArray layout;
    Gl::Buffer buffer;
    std::vector<Vertex> vertices;
};

}  // namespace Rubbleyard
