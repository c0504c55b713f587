#pragma once

#include <memory>

namespace Rubbleyard {

class GraphicPainter;

/// Draws the current world's canvases. Make, use and destroy it with one OpenGL ES 3.0 context current; it may outlive
/// worlds.
class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    /// Draws over the bound framebuffer, which has the window's size and a stencil.
    void Draw();

private:
    std::unique_ptr<GraphicPainter> graphics;
};

}  // namespace Rubbleyard
