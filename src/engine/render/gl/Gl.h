#pragma once

// For the engine's own source files only. Each object here is made and destroyed with its context current.

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Rubbleyard::Gl {

/// Owns one GL name, and converts to it.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name); }
    ~Name() { Delete(1, &name); }
    Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders. The setters act on the program in use and ignore a uniform that it lacks. The locations
/// are read once, at link time, since a draw sets several uniforms and asking the driver by name each time is slow.
class Program {
public:
    /// The sources have no version line and no default precision. Throws with the compiler's log on an error.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    /// Of a uniform, or of an array's first element; -1 for one that the program lacks.
    GLint Location(std::string_view uniform) const;

    void Set(std::string_view uniform, int value) const { glUniform1i(Location(uniform), value); }
    void Set(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }
    void Set(std::string_view uniform, const Vec2& value) const { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Vec3& value) const { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Vec4& value) const { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Mat4& value) const {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    void ReadLocations();

    GLuint name;
    std::map<std::string, GLint, std::less<>> locations;
};

/// Binds `buffer` to `target` and replaces its contents.
template <class List>
void Upload(GLenum target, const Buffer& buffer, const List& elements, GLenum usage = GL_STREAM_DRAW) {
    const auto bytes = std::as_bytes(std::span(elements));
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// Feeds an attribute of the bound vertex array from the bound buffer. Whole-number types arrive normalised.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Fronts are clockwise, except on a mirrored object.
inline void SetWindingFor(const Mat4& objectToWorld) {
    glFrontFace(glm::determinant(glm::mat3(objectToWorld)) < 0 ? GL_CCW : GL_CW);
}

/// While one exists, premultiplied colours blend over the target and write no depth.
class BlendingScope {
public:
    BlendingScope();
    ~BlendingScope();
    BlendingScope(const BlendingScope&) = delete;
    BlendingScope& operator=(const BlendingScope&) = delete;
};

/// For `DrawCover`: hands the fragment shader `uv`, from 0 to 1 across the viewport.
inline constexpr const char* CoverVertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID == 2, gl_VertexID == 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

/// Draws one clockwise triangle over the whole viewport.
void DrawCover();

struct TextureDesc {
    Int2 size;
    /// A sized format, such as `GL_R8`.
    GLenum format = GL_RGBA8;
    /// One byte for each channel of `GL_R8` or `GL_RGBA8`, rows without padding; null leaves the texture unfilled.
    const void* pixels = nullptr;
    bool mipmaps = false;
    GLenum wrap = GL_CLAMP_TO_EDGE;
};

/// A linearly filtered 2D texture, left bound to the active unit.
Texture MakeTexture(const TextureDesc& desc);

}  // namespace Rubbleyard::Gl
