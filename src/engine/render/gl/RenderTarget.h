#pragma once

#include "engine/render/gl/Gl.h"

namespace Rubbleyard {

struct TargetFormat {
    Int2 size;
    int sampleCount = 1;
    bool hdr = false;
    bool depth = false;

    /// The nearest format that the driver offers.
    TargetFormat Supported() const;
    bool operator==(const TargetFormat&) const = default;
};

/// A picture to draw into and then to read as a texture.
class RenderTarget {
public:
    explicit RenderTarget(const TargetFormat& supportedFormat);

    const TargetFormat& Format() const { return format; }
    /// Directs drawing here, over the whole picture.
    void Bind() const;
    /// What was drawn, with its samples merged. May change the bound framebuffer.
    const Gl::Texture& Resolve() const;

private:
    bool IsMultisampled() const { return format.sampleCount > 1; }
    void Attach(const Gl::Renderbuffer& storage, GLenum attachment, GLenum storageFormat) const;

    TargetFormat format;
    Gl::Texture picture;
    Gl::Framebuffer pictureFramebuffer;
    Gl::Framebuffer sampleFramebuffer;
    Gl::Renderbuffer samples;
    Gl::Renderbuffer depth;
};

}  // namespace Rubbleyard
