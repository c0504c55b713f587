/*
 * Makes a texture that can be drawn into, with optional multisampling and depth. With several
 * samples, drawing goes to renderbuffers on a second framebuffer and Resolve blits their colour
 * into the texture; otherwise drawing reaches the texture directly and Resolve just returns it.
 * The constructor takes its format as given, so Supported has to be applied beforehand.
 */
#include "engine/render/gl/RenderTarget.h"

#include <cstring>

namespace Rubbleyard {
namespace {

GLenum ColorFormat(bool hdr) {
    return hdr ? GL_RGBA16F : GL_RGBA8;
}

bool CanDrawHalfFloats() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return std::strstr(extensions, "GL_EXT_color_buffer_float") ||
           std::strstr(extensions, "GL_EXT_color_buffer_half_float");
}

}  // namespace

TargetFormat TargetFormat::Supported() const {
    TargetFormat offered = *this;
    // Settled before the sample count, because the limit on samples depends on the colour format.
    offered.hdr = hdr && CanDrawHalfFloats();
    GLint mostSamples = 1;
    // The driver lists its counts from the highest down, so asking for one value yields the
    // maximum: a wish for 8 where 4 is the most becomes 4.
    if (sampleCount > 1) glGetInternalformativ(GL_RENDERBUFFER, ColorFormat(offered.hdr), GL_SAMPLES, 1, &mostSamples);
    offered.sampleCount = std::max(std::min(sampleCount, mostSamples), 1);
    return offered;
}

RenderTarget::RenderTarget(const TargetFormat& supportedFormat)
    : format(supportedFormat), picture(Gl::MakeTexture({.size = format.size, .format = ColorFormat(format.hdr)})) {
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    // Attach works on whichever framebuffer is bound, so this selects the one that will be drawn
    // into.
    Bind();
    if (IsMultisampled()) Attach(samples, GL_COLOR_ATTACHMENT0, ColorFormat(format.hdr));
    if (format.depth) Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, IsMultisampled() ? sampleFramebuffer : pictureFramebuffer);
    glViewport(0, 0, format.size.x, format.size.y);
}

const Gl::Texture& RenderTarget::Resolve() const {
    if (IsMultisampled()) {
        const Int2 size = format.size;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampleFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFramebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return picture;
}

void RenderTarget::Attach(const Gl::Renderbuffer& storage, GLenum attachment, GLenum storageFormat) const {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // Colour and depth must have equal sample counts or the framebuffer is incomplete; 0 asks for
    // ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, IsMultisampled() ? format.sampleCount : 0, storageFormat,
                                     format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace Rubbleyard
