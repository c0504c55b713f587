/*
 * Holds the longer helpers over raw GL. A program is built wholly in its constructor: both sources
 * are compiled behind a common preamble and linked, and the uniform locations go into a map that
 * each later Set consults. The other helpers work on GL's current bindings and leave their own
 * behind, so a caller binds its vertex array and buffer before SetAttribute, and binds its vertex
 * array again after DrawCover.
 */
#include "engine/render/gl/Gl.h"

#include <array>
#include <bit>
#include <stdexcept>
#include <string>

namespace Rubbleyard::Gl {
namespace {

// The version must come before all else in a shader, which is why the sources may not bring their
// own. Fragment shaders have no default precision for floats.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr GLsizei LongestLog = 2048;
constexpr std::string_view FirstElement = "[0]";

/// Returns the compiler's log, which is empty on success.
std::string AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = std::string(Preamble).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, LongestLog> log{};
    // Read only on failure, so that a mere warning does not look like an error; otherwise the
    // zeroed array gives an empty string.
    if (!compiled) glGetShaderInfoLog(shader, LongestLog, nullptr, log.data());
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name(glCreateProgram()) {
    std::string compilerLog = AttachShader(name, GL_VERTEX_SHADER, vertexSource);
    // A failed compile does not stop the build. The link then fails too, and one exception carries
    // the logs of both stages and the linker.
    compilerLog += AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) {
        ReadLocations();
        return;
    }
    std::array<char, LongestLog> linkerLog{};
    glGetProgramInfoLog(name, LongestLog, nullptr, linkerLog.data());
    // The destructor does not run for an object whose constructor throws.
    glDeleteProgram(name);
    throw std::runtime_error("a shader program did not build: " + compilerLog + linkerLog.data());
}

Program::~Program() {
    glDeleteProgram(name);
}

GLint Program::Location(std::string_view uniform) const {
    const auto found = locations.find(uniform);
    // GL silently ignores a value set at location -1.
    return found == locations.end() ? -1 : found->second;
}

void Program::ReadLocations() {
    GLint count = 0;
    GLint longestName = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(name, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longestName);
    std::string uniform(static_cast<std::size_t>(longestName), '\0');
    for (GLint index = 0; index < count; ++index) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, static_cast<GLuint>(index), longestName, &length, &size, &type, uniform.data());
        // The length leaves out the closing zero that the longest name includes. An array listed
        // as `lightSpheres[0]` is stored as `lightSpheres`.
        const std::string_view whole(uniform.data(), static_cast<std::size_t>(length));
        // An array is listed as its first element, and is set from there.
        const std::string_view plain =
            whole.ends_with(FirstElement) ? whole.substr(0, whole.size() - FirstElement.size()) : whole;
        // Members of uniform blocks have no location, and are not set one by one.
        const GLint location = glGetUniformLocation(name, std::string(whole).c_str());
        if (location >= 0) locations.emplace(plain, location);
    }
}

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Normalising turns a signed byte of 127, or an unsigned one of 255, into 1.0. With a buffer
    // bound, the pointer argument is a byte offset into it.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          std::bit_cast<const void*>(offset));
}

BlendingScope::BlendingScope() {
    glEnable(GL_BLEND);
    // The source is added whole, since its colour already includes its alpha; an alpha of 0 thus
    // adds pure light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

// Sets fixed values and does not restore earlier ones, so scopes must not nest: the inner one
// would end blending for the outer.
BlendingScope::~BlendingScope() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void DrawCover() {
    // No attributes are needed, as CoverVertexShader places the corners by vertex number: (-1,
    // -1), (-1, 3) and (3, -1), which covers the viewport.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Texture MakeTexture(const TextureDesc& desc) {
    Texture texture;
    const auto longestSide = static_cast<unsigned>(std::max(desc.size.x, desc.size.y));
    // Enough levels to halve the longer side down to 1: a side of 256 has a bit width of 9, for
    // 256, 128 and so on to 1.
    const int levels = desc.mipmaps ? static_cast<int>(std::bit_width(longestSide)) : 1;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, desc.format, desc.size.x, desc.size.y);
    if (desc.pixels) {
        // By default GL expects rows to start at multiples of 4 bytes, which would skew a
        // one-channel picture 5 pixels wide.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, desc.size.x, desc.size.y, desc.format == GL_R8 ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, desc.pixels);
    }
    // The smaller levels are computed from level 0, so this has to follow its upload.
    if (desc.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, desc.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(desc.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(desc.wrap));
    return texture;
}

}  // namespace Rubbleyard::Gl
