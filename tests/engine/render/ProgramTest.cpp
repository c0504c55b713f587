/*
 * Checks that setting a uniform by name changes that uniform in the linked program. The fixture
 * opens an offscreen window, builds the program and makes it current, because the helpers ask the
 * driver about whichever program is current. Values go in through the program object and are read
 * back straight from the driver.
 */
#include <gtest/gtest.h>

#include "engine/host/Window.h"
#include "engine/render/gl/Gl.h"

namespace Rubbleyard {
namespace {

constexpr std::string_view Vertex = R"(
uniform mat4 place;
uniform float lift;
void main() { gl_Position = place * vec4(0.0, lift, 0.0, 1.0); })";

// Choosing by a uniform index keeps the whole array in use. A driver may drop uniforms that cannot
// affect the output, and their location is then -1.
constexpr std::string_view Fragment = R"(
uniform vec4 tints[3];
uniform int pick;
out vec4 color;
void main() { color = tints[pick]; })";

class ProgramTest : public testing::Test {
protected:
    ProgramTest() { program.Use(); }

    /// Asks the driver itself, by name.
    static GLint DriversLocation(const char* uniform) {
        GLint current = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        return glGetUniformLocation(static_cast<GLuint>(current), uniform);
    }

    /// The driver writes as many floats as the uniform has, so a matrix holds any of them.
    static Mat4 Read(const char* uniform) {
        GLint current = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        Mat4 value;
        glGetUniformfv(static_cast<GLuint>(current), DriversLocation(uniform), &value[0].x);
        return value;
    }

    // Declared before the program, because compiling shaders needs the window's GL context.
    Window window{{.size = Window::SmallestSize, .offscreen = true}};
    Gl::Program program{Vertex, Fragment};
};

TEST_F(ProgramTest, EachSetterReachesTheUniformOfItsNameAndOneThatTheProgramLacksIsIgnored) {
    program.Set("lift", 2.5f);
    program.Set("place", Mat4(3));
    program.Set("tints", Vec4(1, 2, 3, 4));
    program.Set("pick", 2);
    program.Set("absent", 7.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    EXPECT_EQ(Read("lift")[0].x, 2.5f);
    EXPECT_EQ(Read("place"), Mat4(3));
    EXPECT_EQ(Read("tints[0]")[0], Vec4(1, 2, 3, 4));
    // The query returns floats, so the driver converts the integer.
    EXPECT_EQ(Read("pick")[0].x, 2);
}

TEST_F(ProgramTest, AnArrayIsFoundByItsPlainNameAtItsFirstElement) {
    EXPECT_EQ(program.Location("tints"), DriversLocation("tints[0]"));
    EXPECT_EQ(program.Location("lift"), DriversLocation("lift"));
    EXPECT_EQ(program.Location("absent"), -1);
    // The beginning of a real name must not count as a match.
    EXPECT_EQ(program.Location("tint"), -1);
}

}  // namespace
}  // namespace Rubbleyard
