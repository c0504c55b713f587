#pragma once

#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/View.h"

namespace Rubbleyard {

/// Draws a view's quads from back to front.
class EffectPass {
public:
    EffectPass();

    void Draw(const View& view, PassStats& stats);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    void AddQuad(const DrawList::Quad& quad, float opacity);
    void Flush(const Gl::Texture& texture, PassStats& stats);

    Gl::Program program;
    Gl::Texture stamps;
    Gl::VertexArray layout;
    Gl::Buffer buffer;
    std::vector<Vertex> vertices;
};

}  // namespace Rubbleyard
