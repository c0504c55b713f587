#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace Rubbleyard {

/// What decides a pixel's coverage: a rounded rectangle, a texture within one, or the glyph atlas.
enum class UiBrush { Shape, Picture, Glyph };

/// The stencil holds how many masks cover a pixel. Marking and unmarking change that count and draw nothing.
enum class StencilUse { Inside, Outside, Mark, Unmark };

struct StencilState {
    StencilUse use = StencilUse::Inside;
    int depth = 0;

    bool operator==(const StencilState&) const = default;
};

struct BatchState {
    UiBrush brush = UiBrush::Shape;
    GLuint texture = 0;
    StencilState stencil;

    bool operator==(const BatchState&) const = default;
};

/// Every length is in pixels.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    /// From the centre of the shape, along its own axes.
    Vec2 local;
    Vec2 halfSize;
    /// The corner radius, the stroke and the width over which the edge fades.
    Vec3 edge;
    Color32 color;
};

/// Collects triangles and draws them whenever the state changes.
class UiBatch {
public:
    UiBatch();

    void Begin(Int2 windowSize);
    void AddFan(const BatchState& fanState, std::span<const UiVertex> corners);
    void Flush();
    void End();

private:
    void ApplyStencil();

    std::array<Gl::Program, 3> programs;
    Gl::VertexArray vertexArray;
    Gl::Buffer buffer;
    std::vector<UiVertex> vertices;
    BatchState state;
    bool stencilIsReady = false;
};

}  // namespace Rubbleyard
