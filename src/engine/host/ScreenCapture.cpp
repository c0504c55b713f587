/*
 * Draws the world through a FramePainter into an offscreen window, reads the pixels back and can
 * save them as a PNG.
 */
#include "engine/host/ScreenCapture.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <stb_image_write.h>

namespace Rubbleyard {

Color32 ScreenPicture::At(const Vec2& position) const {
    // Positions outside end on the edge: in a picture 320 wide, x 400 reads column 319.
    const Int2 pixel = glm::clamp(Int2(position), Int2(0), size - 1);
    return pixels[pixel.y * size.x + pixel.x];
}

void ScreenPicture::SavePng(const std::string& path) const {
    constexpr int Channels = sizeof(Color32);
    // PNG rows run from the top down, so writing starts at the last stored row and steps back with
    // a negative stride.
    const Color32* topRow = &pixels[pixels.size() - size.x];
    if (!stbi_write_png(path.c_str(), size.x, size.y, Channels, topRow, -size.x * Channels)) {
        throw std::runtime_error("cannot write " + path);
    }
}

ScreenPicture ScreenCapture::Take() {
    painter.Draw();
    const Int2 size = Size();
    ScreenPicture picture{size, std::vector<Color32>(static_cast<std::size_t>(size.x) * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    if (const GLenum error = glGetError()) throw std::runtime_error(fmt::format("OpenGL error {:#x}", error));
    for (Color32& pixel : picture.pixels) pixel.a = Color32().a;
    return picture;
}

}  // namespace Rubbleyard
